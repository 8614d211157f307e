/*
 * Works out, for one MAC atom, which clock each register bank needs and whether each bypass set is
 * registered or bypassed. A scan walks the connected inputs, then a by operand fed from the scan
 * chain, then the connected outputs. Each is resolved to a bank and a set, and its clock is merged
 * into the arrays for both, where a contradiction stops the run. The queries resolve a terminal
 * through the same mapping and then read those arrays, so they answer for the atom as it was at
 * the last scan. After a change to the atom, the scan has to run again first.
 */
#include "db/vrl/dsp/vrl_atom_dsp_register_info.h"

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/dsp/vrl_jowell_port_interface.h"
#include "db/vrl/dsp/vrl_rdsp_port_interface.h"
#include "platform/netlist/cga_interface.h"

namespace {

using BODY = VRL_ATOM_DSP_REGISTER_INFO_BODY;

// clang-format off
constexpr VRL_DSP_REGISTER X0      {DSP_BANK_X0,      DSP_BYPASS_X0};
constexpr VRL_DSP_REGISTER Y0      {DSP_BANK_Y0,      DSP_BYPASS_Y0};
constexpr VRL_DSP_REGISTER Z0      {DSP_BANK_Z0,      DSP_BYPASS_Z0};
constexpr VRL_DSP_REGISTER X1      {DSP_BANK_X1,      DSP_BYPASS_X1};
constexpr VRL_DSP_REGISTER Y1      {DSP_BANK_Y1,      DSP_BYPASS_Y1};
// The two halves of y1 on KZ have a bank and a set each, so one half can have another clock than
// the other. JW uses the undivided Y1 instead.
constexpr VRL_DSP_REGISTER Y1_HIGH {DSP_BANK_Y1_HIGH, DSP_BYPASS_Y1_HIGH};
constexpr VRL_DSP_REGISTER Y1_LOW  {DSP_BANK_Y1_LOW,  DSP_BYPASS_Y1_LOW};
constexpr VRL_DSP_REGISTER OUTPUT  {DSP_BANK_OUTPUT,  DSP_BYPASS_OUTPUT};

struct PORT_REGISTER {
    DB_INPUT_PORT_TYPE port;
    VRL_DSP_REGISTER reg;
};

// DSP_RTL_Y1 has no row because its register depends on the bit as well as on the port;
// get_operand_register settles it.
constexpr PORT_REGISTER KZ_OPERAND_REGISTERS[] = {
    {DSP_RTL_X0, X0}, {DSP_RTL_Y0, Y0}, {DSP_RTL_X1, X1},
};
// Each z bus shares the register of the y beside it, so their terminals must agree on both clock
// and bypass. For the 9x9 mode get_operand_register gives z0 a register of its own before it
// consults this table.
constexpr PORT_REGISTER JW_OPERAND_REGISTERS[] = {
    {DSP_RTL_X0, X0}, {DSP_RTL_Y0, Y0}, {JW_MAP_Z0, Y0},
    {DSP_RTL_X1, X1}, {DSP_RTL_Y1, Y1}, {JW_MAP_Z1, Y1},
};
// The rows share one bank but not one set: accumulate may be registered while negate is bypassed,
// yet two registered controls must use the same clock. The two subtract ports share a set as well.
constexpr PORT_REGISTER CONTROL_REGISTERS[] = {
    {DB_IPORT_ACCUMULATE,   {DSP_BANK_CONTROL, DSP_BYPASS_ACCUMULATE}},
    {DB_IPORT_LOAD_CONST,   {DSP_BANK_CONTROL, DSP_BYPASS_LOAD_CONST}},
    {DB_IPORT_SUBTRACT,     {DSP_BANK_CONTROL, DSP_BYPASS_SUBTRACT}},
    {DB_IPORT_SUBTRACT_ALT, {DSP_BANK_CONTROL, DSP_BYPASS_SUBTRACT}},
    {DB_IPORT_NEGATE,       {DSP_BANK_CONTROL, DSP_BYPASS_NEGATE}},
};
// clang-format on

constexpr int KZ_Y1_LOW_BITS = 9;

// A default VRL_DSP_REGISTER means "no register", and its bypass field alone is enough to tell.
bool exists(VRL_DSP_REGISTER reg) {
    return reg.bypass != KZ_DSP_INVALID_REGISTER_BYPASS;
}

// A port missing from the table is no error here: the empty result lets the caller look elsewhere.
VRL_DSP_REGISTER find_register(std::span<const PORT_REGISTER> table, DB_INPUT_PORT_TYPE port) {
    const auto row = std::ranges::find(table, port, &PORT_REGISTER::port);
    return row == table.end() ? VRL_DSP_REGISTER() : row->reg;
}

VRL_DSP_REGISTER get_operand_register(const VRL_PORT& ds_dsp_rtl_port, const VRL_DSP_MODE& mode,
                                      DEV_FAMILY_ENUM family) {
    const DB_INPUT_PORT_TYPE type = ds_dsp_rtl_port.get_db_input_port_type();
    if (dev_is_jw_family(family)) {
        return type == JW_MAP_Z0 && mode.basic_mode == CDB_MAC_MODE_9X9 ? Z0
                                                                        : find_register(JW_OPERAND_REGISTERS, type);
    }
    VRL_CHECK(dev_is_kz_family(family), "Unhandled family");
    if (type != DSP_RTL_Y1) {
        return find_register(KZ_OPERAND_REGISTERS, type);
    }
    // Bits 0 to 8 belong to Y1_LOW and bits 9 to 17 to Y1_HIGH. Without the range checks, a bus
    // number of -1 would pass for the low half and 18 for the high one.
    VRL_ASSERT(ds_dsp_rtl_port.get_bus_num() >= 0);
    VRL_ASSERT(ds_dsp_rtl_port.get_bus_num() <= 17);
    return ds_dsp_rtl_port.get_bus_num() < KZ_Y1_LOW_BITS ? Y1_LOW : Y1_HIGH;
}

// Reached by terminals that have no operand register. A port that is not in the table either comes
// out with the empty result.
VRL_DSP_REGISTER get_control_register(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) {
    const DB_INPUT_PORT_TYPE port = iterm.get_any_usage_as();
    if (port != DB_IPORT_COEF_SELECT_A && port != DB_IPORT_COEF_SELECT_B) {
        return find_register(CONTROL_REGISTERS, port);
    }
    // KZ brings the top bit of a select in on a control pin, but registers it with the x whose place it takes.
    VRL_CHECK(iterm.get_literal_index() == VRL_DSP_COEF_BANK_BIT, "iterm->get_literal_index() == 2");
    // In the 27x27 style get_control_port swaps the selects, so there select B is registered with
    // X1 and select A with X0. In other modes select A goes with X1 and select B with X0.
    return port == mode.get_control_port(DB_IPORT_COEF_SELECT_A) ? X1 : X0;
}

void check_bypass_set(int bypass) {
    VRL_ASSERT(bypass >= KZ_DSP_REGISTER_BYPASS_BEGIN && bypass < KZ_DSP_NUM_REGISTER_BYPASS);
}

}  // namespace

// The atom is not owned, and the pointer is kept for later scans, so the atom must outlive them.
// The scan runs in the body because it needs the family and the MAC utility, which are initialised
// by then.
BODY::VRL_ATOM_DSP_REGISTER_INFO_BODY(const CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family)
    : m_node_ptr(atom), m_device_family(family) {
    scan();
}

// INVALID marks a bank that nothing uses, as opposed to NONE, which marks one that is used without
// a clock. If old values stayed, a second scan would check the atom's new clocks against its
// former ones and list its terminals twice.
void BODY::clear() {
    m_register_bank_clock.fill(CDB_MAC_CLK_INVALID);
    m_register_bypass.fill(KZ_DSP_BYPASS_UNSET);
    m_bypass_set_iterms = {};
    m_bypass_set_oterms = {};
}

void BODY::scan() {
    VRL_ASSERT(m_node_ptr);
    VRL_ASSERT(m_node_ptr->is_mac());
    clear();
    const VRL_DSP_MODE mode(m_node_ptr, m_mac_util);

    for (const auto& iterm : m_node_ptr->get_iterms()) {
        const auto reg = iterm->is_connected() ? get_bank_and_set_for_iterm(*iterm, mode) : VRL_DSP_REGISTER();
        if (exists(reg)) {
            m_bypass_set_iterms[reg.bypass].push_back(iterm.get());
            assign_register_clock(reg, m_mac_util.get_input_port_clock(m_node_ptr, iterm->get_any_usage_as()));
        }
    }

    // A by that comes from the scan chain has no terminals, but it still goes through its register.
    const CGA_INTERFACE* cga = cga_current_interface();
    // If the flag cannot be read, the operand counts as not coming from the scan chain.
    if (bool by_use_scan_in = false;
        cga->get_bool_data(m_node_ptr, CGA_MAC_BY_USE_SCAN_IN, &by_use_scan_in) && by_use_scan_in) {
        NUV_ENUM_TYPE<CDB_MAC_CLK_ENUM> by_clock(CDB_MAC_CLK_INVALID);  // so that a failed read is refused
        cga->get_enum_data(m_node_ptr, CGA_MAC_BY_CLOCK, &by_clock);
        // This claims Y0 without adding to the terminal lists, so a set can be in use while its
        // list is empty. The clock must still agree with that of the other terminals on Y0.
        assign_register_clock(Y0, by_clock.get_value());
    }

    // Outputs have one bank and one set between them, so the registered and the bypassed cannot be
    // mixed here.
    for (const auto& oterm : m_node_ptr->get_oterms()) {
        const auto reg = cdb_is_connected(oterm.get()) ? get_bank_and_set_for_oterm(*oterm, mode) : VRL_DSP_REGISTER();
        if (exists(reg)) {
            m_bypass_set_oterms[reg.bypass].push_back(oterm.get());
            assign_register_clock(reg, m_mac_util.get_output_port_clock(m_node_ptr, oterm->get_any_usage_as()));
        }
    }
}

// Merges one terminal's request into its bank and its set. A real clock replaces INVALID or NONE,
// but NONE does not displace a real clock. If accumulate asks for CLK_1 and negate for NONE, the
// control bank keeps CLK_1, the accumulate set is registered and the negate set is bypassed. A
// subtract on CLK_2 would then stop the run.
void BODY::assign_register_clock(VRL_DSP_REGISTER reg, CDB_MAC_CLK_ENUM new_clk) {
    VRL_ASSERT(new_clk != CDB_MAC_CLK_INVALID);
    CDB_MAC_CLK_ENUM& bank_clk = m_register_bank_clock[reg.bank];
    if (bank_clk == CDB_MAC_CLK_INVALID || bank_clk == CDB_MAC_CLK_NONE) {
        bank_clk = new_clk;
    }
    VRL_CHECK(new_clk == CDB_MAC_CLK_NONE || new_clk == bank_clk,
              "Two different clk values for the same register bank!");

    VRL_CHECK(new_clk >= CDB_MAC_CLK_NONE && new_clk <= CDB_MAC_CLK_2, "Bad clk value");
    const KZ_DSP_BYPASS_VALUES new_bypass = new_clk == CDB_MAC_CLK_NONE ? KZ_DSP_BYPASS_REG : KZ_DSP_USE_REG;
    KZ_DSP_BYPASS_VALUES& bypass = m_register_bypass[reg.bypass];
    // A set is stricter than a bank: a registered and an unregistered terminal may share a bank,
    // but not a set.
    VRL_CHECK(bypass == KZ_DSP_BYPASS_UNSET || bypass == new_bypass,
              "Two different bypass values for the same register bank!");
    bypass = new_bypass;
}

VRL_DSP_REGISTER BODY::get_bank_and_set_for_iterm(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) const {
    VRL_PORT rtl_port;
    const bool is_mapped =
        vrl_rdsp_map_input_port(iterm, &rtl_port, mode, m_device_family) ||
        (iterm.is_used_as(DB_IPORT_SCAN_IN) && vrl_rdsp_map_scan_in_port(iterm, &rtl_port, mode, m_device_family));
    // A terminal that reaches an operand bus without finding a register there is still tried as a
    // control.
    const auto reg = is_mapped ? get_operand_register(rtl_port, mode, m_device_family) : VRL_DSP_REGISTER();
    return exists(reg) ? reg : get_control_register(iterm, mode);
}

// Within a mode of several blocks the adder chain runs unregistered; only the last block's goes through the register.
VRL_DSP_REGISTER BODY::get_bank_and_set_for_oterm(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) const {
    const bool is_registered = vrl_rdsp_oterm_to_physical_pin(oterm, mode, m_device_family) != VRL_DSP_NO_PIN ||
                               (oterm.is_used_as(DB_OPORT_ADDER_CHAIN_OUT) && mode.is_last_block);
    return is_registered ? OUTPUT : VRL_DSP_REGISTER();
}

// The mode is read from the terminal's own atom, while the clocks belong to the scanned one, so
// the terminal has to be one of the scanned atom's. The mode is also rebuilt at each call, which
// the scan avoids.
VRL_DSP_REGISTER BODY::require_register(const CDB_ATOM_ITERM& iterm) const {
    const VRL_DSP_REGISTER reg = get_bank_and_set_for_iterm(iterm, {iterm.get_my_node(), m_mac_util});
    VRL_CHECK(exists(reg), "bypass != KZ_DSP_INVALID_REGISTER_BYPASS");
    return reg;
}

// A bank that nothing claimed stops the run, so an unconnected terminal gets an answer only if
// something else claimed its bank.
CDB_MAC_CLK_ENUM BODY::get_required_clock(VRL_DSP_REGISTER reg) const {
    const CDB_MAC_CLK_ENUM clock = exists(reg) ? m_register_bank_clock[reg.bank] : CDB_MAC_CLK_INVALID;
    VRL_CHECK(clock != CDB_MAC_CLK_INVALID, "Bad clk value");
    if (clock == CDB_MAC_CLK_NONE) {
        const KZ_DSP_BYPASS_VALUES cur_bypass = m_register_bypass[reg.bypass];
        // A bank without a clock cannot hold a registered set. A set that nothing claimed is still
        // UNSET and stops here as well, even if another set gave the bank its NONE.
        VRL_ASSERT(cur_bypass == KZ_DSP_BYPASS_REG);
    }
    return clock;
}

CDB_MAC_CLK_ENUM BODY::get_required_clock_for_iterm(const CDB_ATOM_ITERM* iterm) const {
    return get_required_clock(require_register(*iterm));
}

// An output without a register is not refused here but in get_required_clock, by way of the
// invalid clock.
CDB_MAC_CLK_ENUM BODY::get_required_clock_for_oterm(const CDB_ATOM_OTERM* oterm) const {
    return get_required_clock(get_bank_and_set_for_oterm(*oterm, {oterm->get_my_node(), m_mac_util}));
}

int BODY::get_register_bypass_set_id_for_iterm(const CDB_ATOM_ITERM* iterm) const {
    return require_register(*iterm).bypass;
}

int BODY::get_register_bypass_set_id_for_oterm(const CDB_ATOM_OTERM* oterm) const {
    const auto [bank, bypass] = get_bank_and_set_for_oterm(*oterm, {oterm->get_my_node(), m_mac_util});
    VRL_ASSERT(bank != KZ_DSP_INVALID_REGISTER_BANK);
    return bypass;
}

// The number is a plain int from outside, so it is checked before it indexes the array.
void BODY::get_all_iterms_for_set_id(int bypass, ITERMS* iterms) const {
    check_bypass_set(bypass);
    *iterms = ITERMS(m_bypass_set_iterms[bypass]);
}

void BODY::get_all_oterms_for_set_id(int bypass, OTERMS* oterms) const {
    check_bypass_set(bypass);
    *oterms = OTERMS(m_bypass_set_oterms[bypass]);
}

// The body takes its family as an argument; this wrapper supplies the current one, which must
// already be valid.
VRL_ATOM_DSP_REGISTER_INFO::VRL_ATOM_DSP_REGISTER_INFO(const CDB_ATOM_NODE* atom) {
    const DEV_FAMILY_ENUM user_family = vrl_get_current_family();
    VRL_ASSERT(user_family != DEV_FAMILY_INVALID);
    m_body = std::make_unique<BODY>(atom, user_family);
}
