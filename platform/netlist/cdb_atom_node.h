// An atom, logical or physical: an instance of a primitive, with the terminals and attribute values it was given.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/catalog/cdb_atom_type.h"
#include "platform/netlist/cdb_terminal.h"

class CDB_ATOM_GENERIC;
class CDB_RE_NODE;

// Logical atoms have ids below this, physical atoms from here to twice this.
inline constexpr unsigned CDB_FIRST_PHYSICAL_ID = 1U << 30;

// The place of an atom that has none.
inline constexpr int DEV_ILLEGAL_GLOBAL_ID = -1;

enum class CDB_SETTINGS { WRITTEN, WRITTEN_OR_DEFAULT };

class CDB_ATOM_NODE {
public:
    CDB_ATOM_NODE(const CDB_ATOM_TYPE_INFO& type, unsigned id, std::string name = {})
        : m_type(&type), m_id(id), m_name(std::move(name)) {}
    CDB_ATOM_NODE(const CDB_ATOM_NODE&) = delete;
    CDB_ATOM_NODE& operator=(const CDB_ATOM_NODE&) = delete;
    virtual ~CDB_ATOM_NODE() = default;

    unsigned get_id() const { return m_id; }
    const std::string& get_name() const { return m_name; }
    const CDB_ATOM_TYPE_INFO& get_type_info() const { return *m_type; }
    CDB_ATOM_TYPE get_type() const { return m_type->get_type(); }
    CDB_ATOM_BASIC_TYPE get_basic_type() const { return m_type->get_basic_type(); }

    bool is_generic() const { return get_type() == CDB_ATOM_GENERIC_BCM; }
    // Null unless the atom is generic.
    CDB_ATOM_GENERIC* as_generic();
    const CDB_ATOM_GENERIC* as_generic() const;

    bool is_ff() const { return get_basic_type() == CDB_BASIC_FF; }
    bool is_mac() const { return get_basic_type() == CDB_BASIC_MAC; }
    bool is_hmc() const { return get_basic_type() == CDB_BASIC_HMC; }
    bool is_mem_phy() const { return get_basic_type() == CDB_BASIC_MEM_PHY; }
    bool is_ddio_in() const { return get_basic_type() == CDB_BASIC_DDIO_IN; }
    bool is_ddio_out() const { return get_basic_type() == CDB_BASIC_DDIO_OUT; }
    bool is_ddio_oe() const { return get_basic_type() == CDB_BASIC_DDIO_OE; }
    bool is_clk_phase_select() const { return get_basic_type() == CDB_BASIC_CLK_PHASE_SELECT; }
    bool is_io_config() const { return get_basic_type() == CDB_BASIC_IO_CONFIG; }
    bool is_dqs_config() const { return get_basic_type() == CDB_BASIC_DQS_CONFIG; }
    bool is_delay_chain() const { return get_basic_type() == CDB_BASIC_DELAY_CHAIN; }
    bool is_dqs_delay_chain() const { return get_basic_type() == CDB_BASIC_DQS_DELAY_CHAIN; }
    bool is_ir_fifo_userdes() const { return get_basic_type() == CDB_BASIC_IR_FIFO_USERDES; }
    bool is_serdes_dpa() const { return get_basic_type() == CDB_BASIC_SERDES_DPA; }
    bool is_dll() const { return get_basic_type() == CDB_BASIC_DLL; }
    bool is_pll_lvds_output() const { return get_basic_type() == CDB_BASIC_PLL_LVDS_OUTPUT; }
    bool is_pll_output_counter() const { return get_basic_type() == CDB_BASIC_PLL_OUTPUT_COUNTER; }

    // Marks for whoever walks the netlist; each argument is a mask.
    void set_flags(unsigned mask) { m_flags |= mask; }
    void clear_flags(unsigned mask) { m_flags &= ~mask; }
    bool test_flags(unsigned mask) const { return (m_flags & mask) != 0; }

    int get_location_index() const { return m_location_index; }
    void set_location_index(int global_id) { m_location_index = global_id; }
    // Null for an atom that has no node in the routing graph.
    CDB_RE_NODE* get_routing_element() const { return m_routing_element; }

    bool implements(DB_INPUT_PORT_TYPE port) const { return m_type->get_width(port) > 0; }
    bool implements(DB_OUTPUT_PORT_TYPE port) const { return m_type->get_width(port) > 0; }
    // The level, true for VCC, against which a constant on this port counts as not inverted. It is VCC on every port
    // of every primitive so far.
    bool get_reference_level(DB_INPUT_PORT_TYPE /*port*/) const { return true; }
    // The level at which a tied enable has no effect. It too is VCC on every port so far.
    bool get_idle_level(DB_INPUT_PORT_TYPE /*port*/) const { return true; }

    // The terminal, made if need be; null when the primitive has no such bit.
    CDB_ATOM_ITERM* get_or_add_input_term(DB_INPUT_PORT_TYPE port, int bus);
    CDB_ATOM_OTERM* get_or_add_output_term(DB_OUTPUT_PORT_TYPE port, int bus);
    // Null for a terminal that was never made.
    CDB_ATOM_ITERM* get_input_term_by_type(DB_INPUT_PORT_TYPE port, int bus) const;
    CDB_ATOM_OTERM* get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, int bus) const;
    // By port type, then by bit.
    std::span<const std::unique_ptr<CDB_ATOM_ITERM>> get_iterms() const { return m_iterms; }
    std::span<const std::unique_ptr<CDB_ATOM_OTERM>> get_oterms() const { return m_oterms; }

    // Attributes of any kind, by key. Translators go through CGA_INTERFACE or CDB_ATOM_GENERIC instead.
    // False, and nothing changes, for an attribute or a value that the catalogue does not declare.
    virtual bool apply_setting(CGA_SETTING setting);
    virtual std::vector<CGA_SETTING> get_settings(CDB_SETTINGS which) const;
    // For people: the attribute's short name, and the name or digits of its value.
    virtual std::string get_setting_name(CGA_KEY key) const;
    virtual std::string get_setting_text(const CGA_SETTING& setting) const;

    // For a logical or typed atom. A read gives the value written, else the default, else nothing.
    bool set_number(CGA_KEY key, int64_t number);
    std::optional<int64_t> find_number(CGA_KEY key) const;
    const NUV_BOOL_VECTOR* find_bits(CGA_BITVEC_DATA_ENUM id) const;
    // Makes room for a value of every attribute, in an atom that will be given most of them.
    void reserve_settings(size_t bit_vector_count) {
        m_written.reserve(m_type->get_attributes().size());
        m_bit_vectors.reserve(bit_vector_count);
    }
    // The truth table of a logical LUT.
    uint64_t get_lut_mask() const;

private:
    friend class CDB_RE_NETLIST;

    struct WRITTEN_VALUE {
        uint32_t key;
        uint32_t word;  // a number, or where the bits lie in m_bit_vectors
    };

    const uint32_t* find_word(CGA_KEY key) const;
    uint32_t& get_or_add_word(CGA_KEY key, uint32_t first_value);

    const CDB_ATOM_TYPE_INFO* m_type;
    unsigned m_id;
    unsigned m_flags = 0;
    int m_location_index = DEV_ILLEGAL_GLOBAL_ID;
    CDB_RE_NODE* m_routing_element = nullptr;
    std::string m_name;
    std::vector<std::unique_ptr<CDB_ATOM_ITERM>> m_iterms;
    std::vector<std::unique_ptr<CDB_ATOM_OTERM>> m_oterms;
    std::vector<WRITTEN_VALUE> m_written;  // by key
    std::vector<NUV_BOOL_VECTOR> m_bit_vectors;
};
