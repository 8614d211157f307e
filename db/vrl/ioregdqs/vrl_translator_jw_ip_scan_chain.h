// The settings that the group's scan chain can work at run time. Each has two parameters: "_ipen" says whether it
// comes from the scan chain ("IP_SC") or is fixed ("CFF"), and "_cff" holds the fixed value. Those of an IO end in
// "_ir" and the IO's index. Every decision is taken from the atoms of other levels.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_IOEREG;

class VRL_TRANSLATOR_JW_IP_SCAN_CHAIN : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IP_SCAN_CHAIN> {
public:
    // The taps of every delay that the scan chain sets, an IO's and the strobe's.
    static constexpr unsigned LONGEST_DELAY = 31;

    struct DELAY_ROW {
        std::string_view param;
        std::string_view stem;
        CGA_UINT_DATA_ENUM attribute;  // of the pad atom
        std::string_view name_in_errors;
    };

    // clang-format off
    // The strobe logic's fixed delays, which only the pad of the strobe's IO holds.
    static constexpr DELAY_ROW STROBE_DELAYS[] = {
        {"a_rb_t11_ungating_sel_cff", "GATING_T11_", CGA_UINT_T11_UNGATING_DELAY, "T11_ungating_delay_chain_value"},
        {"a_rb_t11_gating_sel_cff",   "GATING_T11_", CGA_UINT_T11_GATING_DELAY,   "T11_gating_delay_chain_value"},
        {"a_rb_t9_sel_oct_cff",       "OCT_T9_",     CGA_UINT_T9_OCT_DELAY,       "oct_T9_delay_chain_value"},
        {"a_rb_t7_sel_dqs_cff",       "DQS_T7_",     CGA_UINT_T7_DELAY,           "T7_delay_chain_value"},
    };
    // clang-format on

    // The index of the first IO of an x4 group.
    static int get_io_index_base(std::string_view x4_bcm_hier_name);

    void configure();

private:
    void init_sibling_translators();

    void configure_io_parameters();
    void configure_ireg_io_parameters(const LEVEL& ireg, const std::string& index);
    void configure_ioereg_io_parameters(const VRL_TRANSLATOR_JW_IOEREG& ioereg, const std::string& index);
    void configure_ereg_io_parameters(const LEVEL& ereg, const std::string& index);
    void configure_io_hr_bypass(const LEVEL& ereg, const LEVEL& oreg, const std::string& index);
    void configure_read_clock(const LEVEL& ireg, const std::string& index);
    // Each is empty where the wiring fixes no read clock.
    std::string_view get_selected_read_clock(const CDB_ATOM_NODE* select, const CDB_ATOM_NODE* fifo) const;
    std::string_view get_wired_read_clock(const CDB_ATOM_NODE* fifo) const;
    bool is_dqs_pad(const CDB_ATOM_NODE* pad) const;
    void configure_dqs_delays(const CDB_ATOM_NODE* pad);

    void configure_dqs_hr_bypass();
    void configure_a_rb_t11_gating_sel_ipen();
    void configure_a_rb_t11_ungating_sel_ipen();
    void configure_negative_edge_enable();
    void configure_postamble_clock();

    // Sets the value explicitly unless it is empty, then the default, which yields to any earlier setting.
    void set_with_default(std::string_view param, std::string_view value, std::string_view default_value);
    void set_ipen_from_delay_chain(const CDB_ATOM_NODE* delay_chain, std::string_view param, ioregdqs::SIDE side);
    void set_ipen_from_ddio_out(const ioregdqs::ATOMS& hr_ddios, std::string_view param, ioregdqs::SIDE side);
    void set_cff_from_ddio_out(const ioregdqs::ATOMS& hr_ddios, std::string_view param);
    void set_cff_from_register_input(const CDB_ATOM_ITERM* input, std::string_view param);

    const LEVEL* m_postamble_translator = nullptr;
    const LEVEL* m_dyn_oct_path_translator = nullptr;
    const LEVEL* m_dqs_delay_chain_translator = nullptr;
    const LEVEL* m_fifo_ctrl_translator = nullptr;
};
