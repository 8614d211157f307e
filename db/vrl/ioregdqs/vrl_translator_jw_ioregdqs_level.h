// The base of every level of an x16 DQS group's translator tree. The group is one generic atom whose parameters are
// named by the path of their sub-block; each level stands for one sub-block and sets that sub-block's parameters.
// Levels are held by value and have no virtual operations: a tag tells their kind.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/vrl/ioregdqs/vrl_ioregdqs_atoms.h"
#include "db/vrl/ioregdqs/vrl_ioregdqs_ports.h"
#include "platform/runtime/fio.h"

struct B2B_BLOCK;
class B2B_BLOCK_MANAGER;
class CGA_INTERFACE;
class DBCM_BUNDLE;
class DEV_DIE_INFO;
class DEV_PAD_INFO;
class DYGR_PLACE_BLOCK_HIERARCHY_INFO;
class DYGR_PLACE_INFO;

class VRL_TRANSLATOR_JW_IOREGDQS_LEVEL {
public:
    using LEVEL = VRL_TRANSLATOR_JW_IOREGDQS_LEVEL;

    // clang-format off
    enum TRANSLATOR_TYPE : int {
        IOREGDQS, X1_IOEREG, X4_IOEREG, IOEREG, CLK_RESET, EREG, OREG, IREG, IREG_FIFO_USERDES,
        DQS, DQS_LOGIC_TOP, DQS_LOGIC, DQS_PATH, DYN_OCT_PATH, OCT, DYN_OCT_CLK_RESET, IP_SCAN_CHAIN, FIFO_CTRL,
        DQS_DELAY_CHAIN, IO_DELAY_CHAINS, T3_DELAY_CHAIN_GROUP, T3_DELAY_CHAIN, DELAY_CHAIN,
        POSTAMBLE, POSTAMBLE_REG, POSTAMBLE_CLK_RESET, DQS_SEL, DQS_CLK_GEN, DQS_ENABLE, DQS_DFT, DQS_BUS, RX_TX_CLK,
        X4_DFM, DFM, TRANSLATOR_INVALID
    };
    // clang-format on

    // A clock phase select picks one of the group's phases, from 0 to this.
    static constexpr int LATEST_PHASE_SETTING = 3;

    // Stops unless the current device is of a JW family.
    explicit VRL_TRANSLATOR_JW_IOREGDQS_LEVEL(TRANSLATOR_TYPE type = TRANSLATOR_INVALID);

    // The place in the tree.
    static bool is_legal_translator_type(TRANSLATOR_TYPE type) { return type >= IOREGDQS && type < TRANSLATOR_INVALID; }
    TRANSLATOR_TYPE get_translator_type() const { return m_translator_type; }
    void set_bcm_content(VRL_BCM_CONTENT* content) { m_bcm_content = content; }
    void set_parent_translator(LEVEL* parent);
    LEVEL* get_parent_translator() const;
    // The nearest ancestor of that kind.
    LEVEL* get_parent_of_type(TRANSLATOR_TYPE type) const;
    template <typename ANCESTOR>
    ANCESTOR& get_ancestor() const {
        return static_cast<ANCESTOR&>(*get_parent_of_type(ANCESTOR::TYPE));
    }
    bool is_initialized() const { return m_bcm_content && !m_bcm_hier_name.empty(); }
    void set_dbcm_bundle(DBCM_BUNDLE* bundle) { m_dbcm_bundle = bundle; }
    DBCM_BUNDLE* get_dbcm_bundle() const { return m_dbcm_bundle; }
    VRL_CONFIG_JW_IOREGDQS* get_ioregdqs_config() const { return m_ioregdqs_config; }

    // The hierarchy name: the names of the sub-block and of those around it, joined by "__".
    void set_bcm_hier_name(std::string name) { m_bcm_hier_name = std::move(name); }
    const std::string& get_bcm_hier_name() const;
    // Its components, the innermost first.
    std::vector<std::string_view> get_bcm_hier_vector() const;
    static std::string get_delimited_string(std::span<const std::string_view> reversed_parts,
                                            std::string_view delimiter);
    std::string_view get_bcm_hier_level_type_name() const { return get_bcm_hier_vector().front(); }
    // The blocks of which the components are instances, the innermost first.
    std::vector<std::string_view> get_bcm_hier_type_vector() const;
    std::string get_bcm_hier_type_name() const { return get_delimited_string(get_bcm_hier_type_vector(), "__"); }
    // Its use is that it stops on a name which the block database does not know.
    void set_bcm_hier_type_name();

    // The logical atoms.
    void add_atom(CDB_ATOM_NODE* atom);
    void set_atoms_initialized() { m_atoms_initialized = true; }
    bool is_atoms_initialized() const { return m_atoms_initialized; }
    // The one atom that matches, or null.
    CDB_ATOM_NODE* get_atom(const ioregdqs::ATOM_ROLE& role) const;
    // The first clock phase select that makes this clock, or null.
    const CDB_ATOM_NODE* find_clk_phase_select(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE source) const;
    // Among the siblings that have the site's element and place-block id.
    int get_index_relative_to_blocks_of_same_type(int gid) const;
    int get_dev_top_parent_gid(int gid) const;

    // For use from a debugger.
    void dump_atoms(const std::string& path) const;
    void explore_atoms() const;

    // Attributes of logical atoms. Each stops when the atom is null or has no such attribute.
    bool enum_parameter_is_set_to_value(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) const;
    int get_enum_parameter_value(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id) const;
    unsigned get_uint_parameter_value(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id) const;
    int get_int_parameter_value(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id) const;
    bool get_bool_parameter_value(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id) const;
    NUV_BOOL_VECTOR get_bitvec_parameter_value(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id) const;

    // Parameters, by their short names. With keep_existing a setting is a default, which yields to any earlier one;
    // without, it must agree with any earlier one.
    void set_enum_param_to_value(std::string_view param, std::string_view value, bool keep_existing);
    void set_bitvec_param_to_value(std::string_view param, std::string_view value, bool keep_existing);
    // What was set in this conversion; empty when nothing was.
    std::string_view get_enum_param_value(std::string_view param) const;
    std::string_view get_enum_absolute_param_value(std::string_view hier_name, std::string_view param) const;
    bool is_valid_param(std::string_view param) const;
    bool is_valid_value(std::string_view param, std::string_view value) const;
    bool full_param_exists(std::string_view full_name) const { return find_param(full_name) != nullptr; }
    std::string_view get_wys_default_for_enum_param(std::string_view param) const;

    // The first name that a port is given stays.
    void set_logical_to_schematic_mapping(const VRL_PORT& port, const ioregdqs::SCHEMATIC_PORT& schematic) const;

    // Writes the pieces as one line, if dumping is on.
    static void to_message_dump_file(std::string_view text, std::string_view more_text = {});
    // The census: how many of the block database's parameters were set.
    void dump_hierarchical_attributes_set_table() const;

    // The state of the one conversion that is under way. The root's constructor resets it.
    static const std::string s_family_name;
    static std::vector<bool> s_attribute_set_table;  // both by the parameter's index in the definition
    static std::vector<std::string> s_attribute_setting_table;
    static unsigned s_num_parameters_set;
    static unsigned s_num_parameters_set_b2b;
    static unsigned s_num_parameters_found_b2b;
    static FIO_DUMP_FILE s_fp;
    static bool s_do_vrl_dump;
    static bool s_is_requested_dqs_dump;

protected:
    // Names a child that is in its final slot, and links it into the tree.
    void link_child(LEVEL& child, std::string_view name);
    // The same for a fresh child, so that configuring twice hands out no atom twice.
    template <typename CHILD>
    void place_child(CHILD& slot, std::string_view name) {
        slot = CHILD();
        link_child(slot, name);
    }
    void share_atoms_with(LEVEL& child) const;
    // Hands each atom to the children, if any, that are listed for the element above its site. One must be listed.
    void distribute_atoms(std::initializer_list<std::pair<DEV_ELEMENT_ENUM, LEVEL*>> children) const;
    static int get_gid(const CDB_ATOM_NODE* atom);
    // Each is of the atom's site: the element one step up, and the topmost ancestor.
    DEV_ELEMENT_ENUM get_parent_element(const CDB_ATOM_NODE* atom) const;
    int get_top_gid(const CDB_ATOM_NODE* atom) const { return get_dev_top_parent_gid(get_gid(atom)); }
    DEV_ELEMENT_ENUM get_element(int gid) const;

    void set_param(std::string_view param, std::string_view value) { set_enum_param_to_value(param, value, false); }
    void set_default(std::string_view param, std::string_view value) { set_enum_param_to_value(param, value, true); }

    // Decisions that several levels share. Each sets its parameter explicitly.
    void helper_ddio_clk_inv(const CDB_ATOM_NODE* ddio_atom, std::string_view param, std::string_view inverted_value,
                             std::string_view normal_value);
    void helper_a_rb_hr_clk_sel(const CDB_ATOM_NODE* ddio_atom, std::string_view param, std::string_view leveling_value,
                                std::string_view other_value);
    // Sets "<stem><delay>", where an IO without a pad atom has a delay of 0.
    void set_delay_from_pad(const CDB_ATOM_NODE* pad, CGA_UINT_DATA_ENUM attribute, unsigned longest,
                            std::string_view delay_name, std::string_view param, std::string_view stem);
    // True when the driver is a clock phase select, which must then make the half-rate clock.
    bool is_hr_leveling_clock(const CDB_ATOM_NODE* driving_atom) const;
    // Whether a register's synchronous clear loads a 1. The DDIO cell, where there is one, decides.
    bool sync_clear_loads_one(const CDB_ATOM_NODE* ddio, const CDB_ATOM_NODE* ff) const;
    // Whether a half-rate DDIO of the postamble or the FIFO control is cleared. It cannot be preset.
    bool uses_async_clear(const CDB_ATOM_NODE* ddio_atom, std::string_view owner) const;
    CDB_A_RB_FIFO_MODE get_fifo_mode(const CDB_ATOM_NODE* read_fifo) const;
    CDB_A_RB_FIFO_MODE get_checked_fifo_mode(const CDB_ATOM_NODE* read_fifo) const;
    // From 0 to LATEST_PHASE_SETTING.
    int get_phase_setting(const CDB_ATOM_NODE* clk_phase_select) const;

    ioregdqs::SCHEMATIC_PORT own(std::string_view name, std::string_view suffix = {}) const {
        return {m_bcm_hier_name, name, suffix};
    }
    ioregdqs::SCHEMATIC_PORT within(TRANSLATOR_TYPE ancestor, std::string_view name) const {
        return get_parent_of_type(ancestor)->own(name);
    }
    void map_port(const CDB_ATOM_NODE* atom, const ioregdqs::LOGICAL_PORT& port,
                  const ioregdqs::SCHEMATIC_PORT& schematic) const;
    void map_rows(const CDB_ATOM_NODE* atom, std::initializer_list<ioregdqs::PORT_ROW> rows) const;
    void map_ff(const CDB_ATOM_NODE* ff, const ioregdqs::REGISTER_PORTS& ports) const;
    void map_2x_ff(const CDB_ATOM_NODE* ff, std::string_view input_net, const ioregdqs::SCHEMATIC_PORT& async,
                   const ioregdqs::SCHEMATIC_PORT& sync, const ioregdqs::SCHEMATIC_PORT& output) const;
    void map_oe_ddio(const CDB_ATOM_NODE* ddio, const ioregdqs::REGISTER_PORTS& ports) const;
    void map_ddio_out_clocks(const CDB_ATOM_NODE* ddio, const ioregdqs::SCHEMATIC_PORT& clock) const;
    void map_hr_ddio(const CDB_ATOM_NODE* ddio, bool is_bypassed, const ioregdqs::HR_DDIO_PORTS& ports) const;
    // Where the signal that gates the strobe comes from. Only for levels below the DQS logic top.
    ioregdqs::SCHEMATIC_PORT get_dqs_enable_port() const;

    const DEV_PAD_INFO* m_dev_pad_info;
    DEV_DIE_INFO* m_dev_die_info;
    const CGA_INTERFACE* m_cga_interface;
    const DYGR_PLACE_INFO* m_place_info;
    const DYGR_PLACE_BLOCK_HIERARCHY_INFO* m_block_hierarchy_info;
    const WYS_GENERIC_DEFINITION* m_ioregdqs_bcm_def;  // that of family 8, on both families
    const B2B_BLOCK_MANAGER* m_block_manager;
    const B2B_BLOCK* m_b2b_block;
    DBCM_BUNDLE* m_dbcm_bundle = nullptr;
    DEV_FAMILY_ENUM m_family;
    TRANSLATOR_TYPE m_translator_type;
    bool m_atoms_initialized = false;
    std::vector<CDB_ATOM_NODE*> m_atoms;
    std::string m_bcm_hier_name;  // empty for the root
    std::string m_bcm_hier_type_name;
    VRL_CONFIG_JW_IOREGDQS* m_ioregdqs_config = nullptr;
    VRL_BCM_CONTENT* m_bcm_content = nullptr;
    LEVEL* m_parent_translator = nullptr;

private:
    const WYS_GENERIC_PARAM* find_param(std::string_view full_name) const;
    const WYS_GENERIC_ENUM_PARAM& get_enum_param(std::string_view param) const;
    void write_instance_symbol(std::string_view param, std::string_view value);
    void traverse_hierarchy(const B2B_BLOCK& block, unsigned depth, const std::string& path) const;
};

template <VRL_TRANSLATOR_JW_IOREGDQS_LEVEL::TRANSLATOR_TYPE KIND>
class VRL_IOREGDQS_LEVEL_OF : public VRL_TRANSLATOR_JW_IOREGDQS_LEVEL {
public:
    static constexpr TRANSLATOR_TYPE TYPE = KIND;

    VRL_IOREGDQS_LEVEL_OF() : VRL_TRANSLATOR_JW_IOREGDQS_LEVEL(KIND) {}
};

using VRL_DQS_LEVEL = VRL_TRANSLATOR_JW_IOREGDQS_LEVEL;
