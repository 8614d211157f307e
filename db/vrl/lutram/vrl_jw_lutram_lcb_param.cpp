/*
 * Chooses the clock, clock enable and clear settings of a LUTRAM's control block and writes them
 * through the shared parameter lock. The tables pair each control line with the multiplexer
 * parameter it can drive and the value that selects it, and inversion is expressed by a second
 * value with an _INV ending. A clock needs two settings, one for its input and one for the routing
 * in front of that input. A line that the clock or clear tables do not know stops the translation.
 */
#include "db/vrl/lutram/vrl_jw_lutram_lcb_param.h"

#include <algorithm>

#include <fmt/format.h>

// Each table resolves its names once, on first use.
namespace {

// A value in its two polarities.
class POLARIZED_VALUE {
public:
    // The inverted value differs only in its ending: LSIMA becomes LSIMA_INV.
    explicit POLARIZED_VALUE(const std::string& plain) : m_plain(plain), m_inverted(plain + "_INV") {}

    DYN_ENUM get(bool inverted) const { return inverted ? m_inverted : m_plain; }

private:
    DYN_ENUM m_plain;
    DYN_ENUM m_inverted;
};

// Prefixes the path of the LAB clock section, so RSMUX_SEL6 becomes XSECMUX__XLABCLK__RSMUX_SEL6.
DYN_ENUM labclk_parameter(std::string_view name) {
    return DYN_ENUM(fmt::format("CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__{}", name));
}

// A LAB clock has two inputs, and in front of each a routing multiplexer chooses a clock line or a local line.
enum CLOCK_INPUT { LABCLKA, LABCLKB };

// One way for a line to reach a clock: the input it arrives on, and the routing parameter with the
// value that selects the line.
struct CLOCK_ROUTE {
    LCB_PORT_TYPE line;
    CLOCK_INPUT input;
    DYN_ENUM parameter;
    DYN_ENUM value;
};

// The routing belongs to the input and not to a single clock. LSIMC and LABCLKA share RSMUX_SEL6,
// so a block can use only one of them as a clock; the same goes for LSIMD and LABCLKB with
// RSMUX_SEL3.
const CLOCK_ROUTE& get_clock_route(LCB_PORT_TYPE line) {
    // clang-format off
    static const CLOCK_ROUTE ROUTES[] = {
        {LCB_LSIMC,   LABCLKA, labclk_parameter("RSMUX_SEL6"), DYN_ENUM("CDB_RSMUX_SEL6_ENUM::LSIM_C")},
        {LCB_LSIMD,   LABCLKB, labclk_parameter("RSMUX_SEL3"), DYN_ENUM("CDB_RSMUX_SEL3_ENUM::LSIMD")},
        {LCB_LABCLKA, LABCLKA, labclk_parameter("RSMUX_SEL6"), DYN_ENUM("CDB_RSMUX_SEL6_ENUM::LCLKA")},
        {LCB_LABCLKB, LABCLKB, labclk_parameter("RSMUX_SEL3"), DYN_ENUM("CDB_RSMUX_SEL3_ENUM::LCLKB")},
    };
    // clang-format on
    const auto* route = std::ranges::find(ROUTES, line, &CLOCK_ROUTE::line);
    // Only these four lines can serve as a clock, so any other one stops here before the end
    // pointer is dereferenced.
    VRL_CHECK(route != std::end(ROUTES), "Unexpected lcb_port_type on clock port");
    return *route;
}

struct SMXCLK_PARAMETERS {
    explicit SMXCLK_PARAMETERS(int clock)
        : parameter(labclk_parameter(fmt::format("SMXCLK{}_INPUTS", clock))),
          inputs{POLARIZED_VALUE(fmt::format("CDB_SMXCLK{}_INPUTS_ENUM::LABCLKA", clock)),
                 POLARIZED_VALUE(fmt::format("CDB_SMXCLK{}_INPUTS_ENUM::LABCLKB", clock))} {}

    DYN_ENUM parameter;
    // The order of the entries must match CLOCK_INPUT, which is used as the index.
    POLARIZED_VALUE inputs[2];  // by CLOCK_INPUT
};

// Clock 2 gets SECMUX_LABCLK2_ENS with ENLABCLK2_ENS or DISLABCLK2_ENS, and SMXCLK2_ENS with LSIMC
// or LSIMC_INV. The line is fixed for each clock.
struct CLKENA_PARAMETERS {
    CLKENA_PARAMETERS(int clock, LCB_PORT_TYPE line, std::string_view line_name)
        : enable_parameter(labclk_parameter(fmt::format("SECMUX_LABCLK{}_ENS", clock))),
          enabled(fmt::format("CDB_SECMUX_LABCLK{0}_ENS_ENUM::ENLABCLK{0}_ENS", clock)),
          disabled(fmt::format("CDB_SECMUX_LABCLK{0}_ENS_ENUM::DISLABCLK{0}_ENS", clock)),
          polarity_parameter(labclk_parameter(fmt::format("SMXCLK{}_ENS", clock))),
          polarity(fmt::format("CDB_SMXCLK{}_ENS_ENUM::{}", clock, line_name)),
          valid_port_type(line) {}

    DYN_ENUM enable_parameter;
    DYN_ENUM enabled;
    DYN_ENUM disabled;
    DYN_ENUM polarity_parameter;
    POLARIZED_VALUE polarity;
    LCB_PORT_TYPE valid_port_type;
};

}  // namespace

// For clock 1 on an inverted LSIMD this sets SMXCLK1_INPUTS to LABCLKB_INV and RSMUX_SEL3 to
// LSIMD. The inversion is applied at the clock's input, so the routing value has no polarity.
void VRL_JW_LUTRAM_LCB_PARAM_TRANSLATOR::set_smxclk_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type,
                                                               bool inverted, bool lock) {
    static const SMXCLK_PARAMETERS smxclk_parameters[] = {SMXCLK_PARAMETERS(0), SMXCLK_PARAMETERS(1),
                                                          SMXCLK_PARAMETERS(2)};
    VRL_CHECK(lab_clk_index < std::ssize(smxclk_parameters), "lab_clk_index < num_smxclk_parameters");
    // An unconnected clock writes and locks nothing, which leaves its parameters to others.
    if (lcb_port_type == NOT_CONNECTED) {
        return;
    }
    const SMXCLK_PARAMETERS& clock = smxclk_parameters[lab_clk_index];
    const CLOCK_ROUTE& route = get_clock_route(lcb_port_type);
    // The method is picked once, so that the input and its routing are always written with the
    // same strength.
    const auto set = lock ? &VRL_STRING_BCM_PARAM_LOCK::set_and_lock : &VRL_STRING_BCM_PARAM_LOCK::set_if_unlocked;
    (m_param_lock->*set)(clock.parameter, clock.inputs[route.input].get(inverted));
    (m_param_lock->*set)(route.parameter, route.value);
}

void VRL_JW_LUTRAM_LCB_PARAM_TRANSLATOR::set_clkena_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type,
                                                               bool enabled, bool inverted) {
    static const CLKENA_PARAMETERS clkena_parameters[] = {
        {0, LCB_LSIMA, "LSIMA"},
        {1, LCB_LSIMB, "LSIMB"},
        {2, LCB_LSIMC, "LSIMC"},
    };
    VRL_CHECK(lab_clk_index < std::ssize(clkena_parameters), "lab_clk_index < num_clkena_parameters");
    const CLKENA_PARAMETERS& row = clkena_parameters[lab_clk_index];
    // The polarity is locked as well when the enable is off, so both parameters have a definite
    // value either way.
    m_param_lock->set_and_lock(row.enable_parameter, enabled ? row.enabled : row.disabled);
    m_param_lock->set_and_lock(row.polarity_parameter, row.polarity.get(inverted));
    // The line has no say in the values above, which come from the clock's row; it is only
    // compared with the one line that the row allows.
    check_clkena_line(lcb_port_type, row.valid_port_type);
}

// Each clear has one local and one global source: CLR0 takes LSIMB or LABCLKC, CLR1 takes LSIMA or
// LABCLKD. An inverted LSIMA gives CLR1 the value LSIMA_INV and leaves CLR0 at LABCLKC.
void VRL_JW_LUTRAM_LCB_PARAM_TRANSLATOR::set_clear_parameters(bool inverted, LCB_PORT_TYPE lcb_port_type) {
    static const DYN_ENUM CLR0_PARAMETER("CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_LAB_CLR0");
    static const DYN_ENUM CLR1_PARAMETER("CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_LAB_CLR1");
    static const POLARIZED_VALUE CLR0_LOCAL("CDB_SECMUX_LAB_CLR0_ENUM::LSIMB");
    static const POLARIZED_VALUE CLR0_GLOBAL("CDB_SECMUX_LAB_CLR0_ENUM::LABCLKC");
    static const POLARIZED_VALUE CLR1_LOCAL("CDB_SECMUX_LAB_CLR1_ENUM::LSIMA");
    static const POLARIZED_VALUE CLR1_GLOBAL("CDB_SECMUX_LAB_CLR1_ENUM::LABCLKD");

    // The clear that the slice does not use is locked too, at its resting value.
    DYN_ENUM clr0 = CLR0_GLOBAL.get(false);
    DYN_ENUM clr1 = CLR1_GLOBAL.get(false);
    switch (lcb_port_type) {
        case LCB_LSIMA: clr1 = CLR1_LOCAL.get(inverted); break;
        case LCB_LSIMB: clr0 = CLR0_LOCAL.get(inverted); break;
        case LCB_LABCLKC:
        // An unconnected clear is treated like LABCLKC and keeps its inversion, so it can end as
        // LABCLKC_INV.
        case NOT_CONNECTED: clr0 = CLR0_GLOBAL.get(inverted); break;
        case LCB_LABCLKD: clr1 = CLR1_GLOBAL.get(inverted); break;
        default: VRL_FAIL("Unexpected lcb_port_type on clock port");
    }
    m_param_lock->set_and_lock(CLR0_PARAMETER, clr0);
    m_param_lock->set_and_lock(CLR1_PARAMETER, clr1);
}
