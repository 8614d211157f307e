/*
 * Places logical MAC inputs on the operand buses inside the block by means of tables of bit
 * ranges, and reports terminals for which a mode has no place. The general lookup tries the rows
 * of a table and leaves it to its caller to judge a miss. The scan input's mapping first picks the
 * table from the mode's class, and then treats a miss as an error to be reported to the user.
 */
#include "db/vrl/dsp/vrl_dsp_input_map.h"

#include "db/vrl/common/vrl_msg.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cga_interface.h"

namespace {

// clang-format off
constexpr VRL_INPUT_MAP_ENTRY SCAN_IN_27X27[] = {
    {DB_IPORT_SCAN_IN, 0,  8, DSP_RTL_Y1, 0,  8},
    {DB_IPORT_SCAN_IN, 9, 26, DSP_RTL_Y0, 0, 17},
};
// clang-format on

}  // namespace

// Keeps the terminal's offset within its row. In the second row of SCAN_IN_27X27, scan bit 12
// lands on bit 0 + 12 - 9 = 3 of DSP_RTL_Y0.
void vrl_dsp_place_physical_port(bool* already_found, const VRL_INPUT_MAP_ENTRY& row, const CDB_ATOM_ITERM& iterm,
                                 VRL_PORT* rtl_port) {
    VRL_CHECK(!*already_found, "!already_found");
    *already_found = true;
    *rtl_port = VRL_PORT(0, row.p_port_type, row.p_start_bus + iterm.get_literal_index() - row.l_start_bus);
}

bool vrl_dsp_apply_input_map(VRL_INPUT_MAP rows, const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port) {
    bool found = false;
    // The loop does not end at the first hit, so rows that overlap trip the check instead of the
    // earlier one winning unnoticed.
    for (const VRL_INPUT_MAP_ENTRY& row : rows) {
        if (row.covers(iterm)) {
            vrl_dsp_place_physical_port(&found, row, iterm, rtl_port);
        }
    }
    return found;
}

bool vrl_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                              VRL_INPUT_MAP rows_18x18) {
    vrl_dsp_check_is_on_mac(iterm);
    bool ay_use_scan_in = false;
    cga_current_interface()->get_bool_data(iterm.get_my_node(), CGA_MAC_AY_USE_SCAN_IN, &ay_use_scan_in);
    if (!ay_use_scan_in) {
        return false;
    }
    VRL_CHECK(iterm.is_used_as(DB_IPORT_SCAN_IN), "itype == DB_IPORT_SCAN_IN");

    // These texts say "style", but it is the pin maps' classes that decide.
    const bool is_27x27_like = mode.mode_class.like == VRL_DSP_SIZE::M27X27;
    VRL_CHECK(!(is_27x27_like && mode.is_preadder_mode), "!( is_27X27_style && is_preadder_mode )");
    // The 9x9 and 25x25 modes are in neither class, so an atom that uses its scan input in one of
    // them stops here.
    VRL_CHECK(mode.mode_class.like != VRL_DSP_SIZE::NEITHER, "is_27X27_style || is_18X18_style");
    if (!vrl_dsp_apply_input_map(is_27x27_like ? SCAN_IN_27X27 : rows_18x18, iterm, rtl_port)) {
        vrl_dsp_report_illegal_iterm(iterm);
    }
    return true;
}

void vrl_dsp_report_illegal_iterm(const CDB_ATOM_ITERM& iterm) {
    const std::string port(CATALOG::get().input_ports.get_name(iterm.get_any_usage_as()));
    vrl_msg_illegal_iterm_error(iterm.get_my_node()->get_name().c_str(), port.c_str(), iterm.get_literal_index())
        ->post();
    VRL_FAIL("Bad iterm");
}

void vrl_dsp_report_illegal_oterm(const CDB_ATOM_OTERM& oterm) {
    const std::string port(CATALOG::get().output_ports.get_name(oterm.get_any_usage_as()));
    vrl_msg_illegal_oterm_error(oterm.get_my_node()->get_name().c_str(), port.c_str(), oterm.get_literal_index())
        ->post();
    VRL_FAIL("Bad oterm");
}
