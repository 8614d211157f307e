// A physical atom whose type, parameters and ports go by the names of a generic definition.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/catalog/wys_definition.h"
#include "platform/netlist/cdb_atom_node.h"

class CDB_ATOM_GENERIC : public CDB_ATOM_NODE {
public:
    template <typename TERM>
    struct NAMED_TERM {
        WYS_PORT_NAME port;
        std::unique_ptr<TERM> term;
    };

    // Null for a type without a definition.
    static std::unique_ptr<CDB_ATOM_GENERIC> create_node(const WYS_TYPE_NAME& type_name);

    CDB_ATOM_GENERIC(const WYS_GENERIC_DEFINITION& definition, unsigned id);

    const WYS_GENERIC_DEFINITION& get_definition() const { return *m_definition; }

    // A write fails for a parameter or a value that the definition lacks. A read gives the value written, else the
    // default, and fails where there is neither.
    [[nodiscard]] bool set_enum_data(DYN_ENUM parameter, const DYN_ENUM& value);
    [[nodiscard]] bool set_bitvec_data(DYN_ENUM parameter, const NUV_BOOL_VECTOR& value);
    [[nodiscard]] bool set_bool_data(DYN_ENUM parameter, bool value);
    [[nodiscard]] bool set_uint_data(DYN_ENUM parameter, unsigned value);
    [[nodiscard]] bool get_enum_data(DYN_ENUM parameter, DYN_ENUM* value) const;
    [[nodiscard]] bool get_bitvec_data(DYN_ENUM parameter, NUV_BOOL_VECTOR* value) const;
    [[nodiscard]] bool get_bool_data(DYN_ENUM parameter, bool* value) const;
    [[nodiscard]] bool get_uint_data(DYN_ENUM parameter, unsigned* value) const;

    bool implements_input_port(const WYS_PORT_NAME& port) const { return m_definition->get_input_width(port) > 0; }
    bool implements_output_port(const WYS_PORT_NAME& port) const { return m_definition->get_output_width(port) > 0; }
    // Makes the terminal of a named port's bit. Fails when the definition has no such bit, or the terminal exists.
    [[nodiscard]] bool set_input_term_by_type(const WYS_PORT_NAME& port, int bus);
    [[nodiscard]] bool set_output_term_by_type(const WYS_PORT_NAME& port, int bus);
    std::span<const NAMED_TERM<CDB_ATOM_ITERM>> get_named_iterms() const { return m_named_iterms; }
    std::span<const NAMED_TERM<CDB_ATOM_OTERM>> get_named_oterms() const { return m_named_oterms; }

    bool apply_setting(CGA_SETTING setting) override;
    std::vector<CGA_SETTING> get_settings(CDB_SETTINGS which) const override;
    std::string get_setting_name(CGA_KEY key) const override;
    std::string get_setting_text(const CGA_SETTING& setting) const override;

private:
    const WYS_GENERIC_PARAM* find_param(CGA_KEY key) const;
    void write_slot(const WYS_GENERIC_PARAM& param, uint32_t word);
    std::optional<CGA_VALUE> read(CGA_KEY key) const;
    template <typename NUMBER>
    bool read_number(CGA_KEY key, NUMBER* value) const;

    const WYS_GENERIC_DEFINITION* m_definition;
    // One slot for each parameter of the definition: its number, or where its bits lie in m_bit_vectors.
    std::vector<uint32_t> m_slots;
    NUV_BOOL_VECTOR m_is_written;
    std::vector<NUV_BOOL_VECTOR> m_bit_vectors;
    std::vector<NAMED_TERM<CDB_ATOM_ITERM>> m_named_iterms;
    std::vector<NAMED_TERM<CDB_ATOM_OTERM>> m_named_oterms;
};
