/*
 * Sets the postamble and the DQS select of a group's strobe path. The path's own atoms go to the
 * postamble, which shares all of them with its clock and reset block and its register block. The
 * chain atom is not among them: the register block and the DQS select fetch it from the logic top
 * above, and fall back to defaults when it is null. The postamble's write enable is the exception
 * that looks sideways, at the read FIFOs of the group's IOs.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_path.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "platform/device/dev_die.h"

using namespace ioregdqs;

namespace {

// An input of the strobe's gate on the chain atom, with the text of the error for one that exists
// but is not connected.
struct GATE_INPUT {
    DB_INPUT_PORT_TYPE port;
    const char* error_if_dangling;
};

constexpr GATE_INPUT GATE_INPUTS[] = {
    {DB_IPORT_DQS_ENABLE, "::cdb_is_connected(dqs_enable_iterm)"},
    {DB_IPORT_DQS_DISABLE_N, "::cdb_is_connected(dqs_disable_n_iterm)"},
};

// Null when the input is absent.
const CDB_ATOM_ITERM* get_gate_input(const CDB_ATOM_NODE* chain, const GATE_INPUT& input) {
    const CDB_ATOM_ITERM* iterm = input_of(chain, input.port);
    // An absent input is accepted, a dangling one is not. Callers must therefore tell null from a
    // constant.
    VRL_CHECK(!iterm || iterm->is_connected(), input.error_if_dangling);
    // If a delay chain drives the input, that chain must itself be fed by a real signal and not by
    // a constant. The input returned is still that of the strobe's chain, not that of the delay
    // chain in front of it.
    if (const CDB_ATOM_NODE* driver = find_driver(iterm); driver && driver->is_delay_chain()) {
        VRL_CHECK(cdb_is_driven(input_of(driver, DB_IPORT_D)),
                  "data_in_iterm != NULL && ::cdb_is_connected(data_in_iterm) && !data_in_iterm->is_vcc_or_gnd()");
    }
    return iterm;
}

std::string_view get_postamble_select(int delay_dqs_enable) {
    switch (delay_dqs_enable) {
        case CDB_DELAY_DQS_ENABLE_REGISTERED: return "DQS_PST_SEL_FRM_PST";
        case CDB_DELAY_DQS_ENABLE_COMBINATIONAL: return "DQS_PST_SEL_FRM_COMBI_PST";
        case CDB_DELAY_DQS_ENABLE_HALF_CYCLE: return "DQS_PST_SEL_FRM_HT_PST";
        default: VRL_FAIL("Invalid parameter setting for delay_dqs_enable on dqs_enable_ctrl atom");
    }
}

// The chain belongs to the delay elements, which are not handed to this path, so it has to be
// fetched from the logic top.
const CDB_ATOM_NODE* get_dqs_delay_chain_atom(const VRL_DQS_LEVEL& level) {
    return level.get_ancestor<VRL_TRANSLATOR_JW_DQS_LOGIC_TOP>().get_dqs_delay_chain_atom();
}

}  // namespace

void VRL_TRANSLATOR_JW_DQS_PATH::configure() {
    init_translators();
    m_postamble.configure();
    m_dqs_sel.configure();
}

void VRL_TRANSLATOR_JW_DQS_PATH::init_translators() {
    place_child(m_postamble, "xir_pstamble_reg");
    place_child(m_dqs_sel, "xir_dqs_sel");
    // The DQS select gets no atoms, as it works from the chain atom alone.
    distribute_atoms({{DEV_ELEMENT_DQS_PATH, &m_postamble}});
}

void VRL_TRANSLATOR_JW_POSTAMBLE::configure() {
    // Must come first, because the two children and the settings below look their atoms up.
    init_translators();
    m_postamble_clk_reset.configure();
    m_postamble_reg.configure();
    configure_a_rb_fifo_wen_ena();
    configure_a_rb_vfifo_enable();
}

void VRL_TRANSLATOR_JW_POSTAMBLE::init_translators() {
    place_child(m_postamble_clk_reset, "xir_pstamble_clk_rst_gen");
    place_child(m_postamble_reg, "xir_pst_reg");
    share_atoms_with(m_postamble_clk_reset);
    share_atoms_with(m_postamble_reg);
}

// The read FIFOs of all sixteen IOs share one write enable.
void VRL_TRANSLATOR_JW_POSTAMBLE::configure_a_rb_fifo_wen_ena() {
    bool wen_is_vcc = false;
    bool wen_is_connected = false;
    for (const VRL_TRANSLATOR_JW_IOEREG* ioereg : get_ancestor<VRL_TRANSLATOR_JW_IOREGDQS>().get_ioereg_translators()) {
        const CDB_ATOM_ITERM* wen = input_of(ioereg->get_ireg_translator()->get_atom(READ_FIFO), DB_IPORT_WRITE_ENABLE);
        // An unconnected enable has no say in the shared setting.
        if (!vrl_is_iterm_connected(wen)) {
            continue;
        }
        VRL_CHECK(!wen->is_gnd(), "Found wen on read_fifo set to gnd");
        // The FIFOs that do have a connected enable must agree: either all are tied high or all
        // are driven by signals. If one is tied high and the next is driven, the assertion fires,
        // whichever of them comes first.
        if (wen->is_vcc()) {
            VRL_ASSERT(!wen_is_connected);
            wen_is_vcc = true;
        } else {
            VRL_ASSERT(!wen_is_vcc);
            wen_is_connected = true;
        }
    }
    if (wen_is_vcc || wen_is_connected) {
        // An enable tied high gives VFIFO_WEN_DS and a driven one VFIFO_WEN_EN. If no FIFO has a
        // connected enable, the default is also VFIFO_WEN_EN.
        set_param("a_rb_fifo_wen_ena", wen_is_vcc ? "VFIFO_WEN_DS" : "VFIFO_WEN_EN");
    }
    set_default("a_rb_fifo_wen_ena", "VFIFO_WEN_EN");
}

void VRL_TRANSLATOR_JW_POSTAMBLE::configure_a_rb_vfifo_enable() {
    if (get_atom(VFIFO)) {
        set_param("a_rb_vfifo_enable", "DQS_VFIFO_EN");
    }
    set_default("a_rb_vfifo_enable", "DQS_VFIFO_DS");
}

void VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET::configure() {
    // The low and high half-rate DDIOs share one clock and one clear, so the three settings below
    // are each derived from both atoms.
    const ATOMS hr_ddios(get_atom(HR_DDIO_LOW), get_atom(HR_DDIO_HIGH));
    configure_a_rb_hr_clk_inv_pst(hr_ddios);
    configure_a_rb_hr_clk_sel_pst(hr_ddios);
    configure_a_rb_aclr_en_pst(hr_ddios);
}

void VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET::configure_a_rb_hr_clk_inv_pst(const ATOMS& hr_ddios) {
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        helper_ddio_clk_inv(ddio, "a_rb_hr_clk_inv_pst", "DQS_HR_CLK_INV", "DQS_HR_CLK");
    }
    set_default("a_rb_hr_clk_inv_pst", "DQS_HR_CLK");
}

void VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET::configure_a_rb_hr_clk_sel_pst(const ATOMS& hr_ddios) {
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        helper_a_rb_hr_clk_sel(ddio, "a_rb_hr_clk_sel_pst", "DQS_SEL_SEQ_HR_CLK", "DQS_SEL_CLKOUT");
    }
    set_default("a_rb_hr_clk_sel_pst", "DQS_SEL_CLKOUT");
}

void VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET::configure_a_rb_aclr_en_pst(const ATOMS& hr_ddios) {
    constexpr std::string_view PARAM = "a_rb_aclr_en_pst";
    if (const CDB_ATOM_NODE* vfifo = get_atom(VFIFO)) {
        // The FIFO's reset is active low, so the clear is needed only if that input can go low.
        set_param(PARAM, can_go_low(input_of(vfifo, DB_IPORT_RST_N)) ? "DQS_ACLR_EN" : "DQS_ACLR_DS");
    }
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        // A DDIO can only ask for the clear. One that does not use it sets nothing and leaves the
        // choice to the FIFO or the default.
        if (uses_async_clear(ddio, "postamble")) {
            set_param(PARAM, "DQS_ACLR_EN");
        }
    }
    set_default(PARAM, "DQS_ACLR_DS");
}

void VRL_TRANSLATOR_JW_POSTAMBLE_REG::configure() {
    const CDB_ATOM_NODE* chain = get_dqs_delay_chain_atom(*this);
    configure_a_rb_pst_sel(chain);
    configure_a_rb_pst_ena(chain);
}

// Without a strobe to gate, even the enable control has no say.
void VRL_TRANSLATOR_JW_POSTAMBLE_REG::configure_a_rb_pst_sel(const CDB_ATOM_NODE* chain) {
    constexpr std::string_view PARAM = "a_rb_pst_sel";
    if (chain) {
        if (const CDB_ATOM_NODE* control = get_atom(DQS_ENABLE_CTRL)) {
            // The register stage is chosen by the control's setting: HALF_CYCLE, for instance,
            // gives DQS_PST_SEL_FRM_HT_PST.
            set_param(PARAM, get_postamble_select(get_enum_parameter_value(control, CGA_ENUM_DELAY_DQS_ENABLE)));
        }
        for (const GATE_INPUT& input : GATE_INPUTS) {
            // A gate input tied to a constant needs no postamble signal, so the select takes the
            // static enable, whose level configure_a_rb_pst_ena() sets from the same inputs.
            if (const CDB_ATOM_ITERM* iterm = get_gate_input(chain, input); iterm && iterm->is_vcc_or_gnd()) {
                set_param(PARAM, "DQS_PST_SEL_FRM_PST_ENA");
            }
        }
    }
    set_default(PARAM, "DQS_PST_SEL_FRM_PST_ENA");
}

// An absent input of the gate counts as tied high.
void VRL_TRANSLATOR_JW_POSTAMBLE_REG::configure_a_rb_pst_ena(const CDB_ATOM_NODE* chain) {
    constexpr std::string_view PARAM = "a_rb_pst_ena";
    if (chain) {
        for (const GATE_INPUT& input : GATE_INPUTS) {
            // Only inputs without a real signal count here. An enable tied to ground gives
            // DQS_PST_DS, and one tied high or absent gives DQS_PST_EN. If both inputs are driven,
            // nothing is set and the default applies.
            if (const CDB_ATOM_ITERM* iterm = get_gate_input(chain, input); !cdb_is_driven(iterm)) {
                set_param(PARAM, iterm && iterm->is_gnd() ? "DQS_PST_DS" : "DQS_PST_EN");
            }
        }
    }
    set_default(PARAM, "DQS_PST_EN");
}

// Chooses where the delay control and its update enable come from, using the kind and position of
// the chain's controller as the index into one table for both selects.
void VRL_TRANSLATOR_JW_DQS_SEL::configure() {
    struct SELECT {
        std::string_view param;
        // Indexed by CONTROLLER, so the columns must keep the order of that enum. CORE has to stay
        // its last value, since it sets the array's size.
        std::string_view by_controller[CORE + 1];  // without a controller, the default
    };
    // clang-format off
    constexpr SELECT SELECTS[] = {
        // parameter            default             DLL on the left        DLL on the right       core
        {"a_rb_dqs_updten_sel", {"DQS_UPDTEN_SEL_0", "DQS_UPDTEN_SEL_1",    "DQS_UPDTEN_SEL_2",    "DQS_UPDTEN_SEL_CORE"}},
        {"a_rb_dqs_ctl_sel",    {"DQS_CTRL_SEL_0",   "DQS_CTRL_SEL_DLL1IN", "DQS_CTRL_SEL_DLL2IN", "DQS_CTRL_SEL_CORE_IN"}},
    };
    // clang-format on
    const CDB_ATOM_NODE* chain = get_dqs_delay_chain_atom(*this);
    const CONTROLLER controller = find_controller(chain);
    for (const auto& [param, by_controller] : SELECTS) {
        // NO_CONTROLLER is also a valid index, but its column holds the default, which is applied
        // below and not set outright.
        if (controller != NO_CONTROLLER) {
            set_param(param, by_controller[controller]);
        }
        set_default(param, by_controller[NO_CONTROLLER]);
    }
    configure_a_rb_dqs_updten_byp(chain);
}

// Without a chain there is nothing to control. A controller that is not a DLL counts as the core,
// wherever it is placed.
VRL_TRANSLATOR_JW_DQS_SEL::CONTROLLER VRL_TRANSLATOR_JW_DQS_SEL::find_controller(const CDB_ATOM_NODE* chain) const {
    if (!chain) {
        return NO_CONTROLLER;
    }
    const CDB_ATOM_NODE* controller = get_delay_controller(chain);
    if (!controller->is_dll()) {
        return CORE;
    }
    const int column = m_dev_die_info->get_location(get_gid(controller))[DEV_LOCATION_X];
    // The halving is in whole numbers and the middle column counts as left: with 101 columns the
    // limit is 50, so column 50 is left and 51 is right.
    return column <= m_place_info->get_nx() / 2 ? LEFT_DLL : RIGHT_DLL;
}

void VRL_TRANSLATOR_JW_DQS_SEL::configure_a_rb_dqs_updten_byp(const CDB_ATOM_NODE* chain) {
    if (chain) {
        const bool is_used = get_bool_parameter_value(chain, CGA_BOOL_USE_UPDATE_ENABLE);
        // A chain that uses the update enable must have a real signal on it. A chain that does not
        // use it may leave the input open or constant, as the enable is then bypassed.
        VRL_CHECK(!is_used || cdb_is_driven(input_of(chain, DB_IPORT_UPDATE_ENABLE)),
                  "uptden_iterm != NULL && ::cdb_is_connected(uptden_iterm) && !uptden_iterm->is_vcc_or_gnd()");
        set_param("a_rb_dqs_updten_byp", is_used ? "DQS_UPDTEN" : "DQS_UPDTEN_BYP");
    }
    set_default("a_rb_dqs_updten_byp", "DQS_UPDTEN_BYP");
}
