// A level sets its defaults after its own decisions, and a default yields to whatever was set before it in the
// conversion. A level that sets a default explicitly instead would stop on such a setting.
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

namespace {

using GROUP = DQS_GROUP_BUILDER;

const std::string DQS_DELAY_CHAIN = "x0__x0__x1";
const std::string DQS_ENABLE = "x0__x0__x3";
const std::string POSTAMBLE = "x0__x0__x5__xir_dqs_path__xir_pstamble_reg";
const std::string POSTAMBLE_REG = POSTAMBLE + "__xir_pst_reg";
const std::string DQS_SEL = "x0__x0__x5__xir_dqs_path__xir_dqs_sel";
const std::string OCT = "x0__x0__x5__xir_oct_reg__xir_oct";
const std::string OCT_CLK_RESET = "x0__x0__x5__xir_oct_reg__xir_oct_clk_rst_gen";
const std::string FIFO_CTRL = "x0__x0__x5__xir_fifo_ctrl";
const std::string IP_SCAN_CHAIN = "x0__x0__x5__xir_ip_scn_chn";
const std::string IOEREG_A0 = "x1__xioereg_top_0___x1";
const std::string EREG_A0 = IOEREG_A0 + "__xir_ereg";

struct EARLIER_SETTING_CASE {
    DQS_SETUP setup;
    std::string level;
    std::string param;
    std::string value;  // another than the level itself would set
    bool is_default;    // in the level, for these atoms
};

struct OUTCOME {
    std::string error;
    std::string value;  // on the physical atom
};

// Converts the group, then configures its DQS side and the registers of IO a0 once more, as a conversion would in
// which an earlier level had set the parameter explicitly to the case's value.
OUTCOME configure_after_earlier_setting(const EARLIER_SETTING_CASE& one) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    GROUP group(design);
    group.place("a0.ibuf");
    one.setup(group);
    DQS_CONVERSION conversion(group.finish());
    const auto hand_atoms = [&](VRL_DQS_LEVEL& level, std::string_view sites) {
        for (CDB_ATOM_NODE* atom : conversion.atoms.m_atoms) {
            if (atom->get_name().find(sites) != std::string::npos) {
                level.add_atom(atom);
            }
        }
    };
    // Nothing counts as set any more, as at the start of a conversion.
    VRL_DQS_LEVEL::s_attribute_set_table.assign(VRL_DQS_LEVEL::s_attribute_set_table.size(), false);
    VRL_DQS_LEVEL earlier;
    conversion.attach(earlier, one.level);
    earlier.set_enum_param_to_value(one.param, one.value, false);

    VRL_TRANSLATOR_JW_DQS dqs;
    conversion.attach(dqs, "x0");
    hand_atoms(dqs, "|dqs.");
    VRL_TRANSLATOR_JW_IOEREG ioereg;
    conversion.attach(ioereg, IOEREG_A0);
    hand_atoms(ioereg, "|a0.");
    const std::string error = get_internal_error([&] {
        dqs.configure();
        ioereg.configure();
    });
    return {error, get_written(conversion.content->get_bcm_atom()).at(one.level + "__" + one.param)};
}

ATOM_BUILDER place_chain(GROUP& g) {
    return g.place("dqs.delay_chain").drive(DB_IPORT_DELAY_CTRL_IN);
}

void place_nothing(GROUP& /*g*/) {}

// The postamble's clock phase and inversion, both worked by the scan chain.
void place_dynamic_postamble_clock(GROUP& g) {
    g.place("dqs.clock6")
        .set("physical_clock_source", "POSTAMBLE")
        .set(CGA_BOOL_USE_PHASECTRLIN, 1)
        .set(CGA_ENUM_INVERT_PHASE, CDB_DQS_SWITCH_DYNAMIC)
        .connect(DB_IPORT_PHASE_CTRL_IN, g.place("dqs.config").output(DB_OPORT_SETTING_OUT));
}

TEST(DqsDefaults, YieldToAnEarlierSetting) {
    // clang-format off
    const EARLIER_SETTING_CASE cases[] = {
        {place_nothing,                                             DQS_DELAY_CHAIN, "a_sel",               "TWO_DLYSTG",           true},
        {[](GROUP& g) { place_chain(g); },                          DQS_DELAY_CHAIN, "a_sel",               "NO_DLY",               false},
        {place_nothing,                                             DQS_ENABLE,      "a_rb_dqs_ena_dft",    "DFT_EN",               true},
        {place_nothing,                                             DQS_ENABLE,      "a_rb_dqs_ena",        "DQS_DS",               true},
        // A gate under test leaves the enable to its default, but not the test enable.
        {[](GROUP& g) { place_chain(g).set("dqs_gating", "TEST"); }, DQS_ENABLE,     "a_rb_dqs_ena",        "DQS_DS",               true},
        {[](GROUP& g) { place_chain(g).set("dqs_gating", "TEST"); }, DQS_ENABLE,     "a_rb_dqs_ena_dft",    "DFT_DS",               false},
        {place_nothing,                                             POSTAMBLE_REG,   "a_rb_pst_ena",        "DQS_PST_DS",           true},
        // With a strobe, an enable input that is absent counts as tied high.
        {[](GROUP& g) { place_chain(g); },                          POSTAMBLE_REG,   "a_rb_pst_ena",        "DQS_PST_DS",           false},
        {place_nothing,                                             POSTAMBLE,       "a_rb_fifo_wen_ena",   "VFIFO_WEN_DS",         true},
        {place_nothing,                                             POSTAMBLE,       "a_rb_vfifo_enable",   "DQS_VFIFO_EN",         true},
        {place_nothing,                                             DQS_SEL,         "a_rb_dqs_updten_sel", "DQS_UPDTEN_SEL_CORE",  true},
        {place_nothing,                                             DQS_SEL,         "a_rb_dqs_ctl_sel",    "DQS_CTRL_SEL_CORE_IN", true},
        {place_nothing,                                             DQS_SEL,         "a_rb_dqs_updten_byp", "DQS_UPDTEN",           true},
        {[](GROUP& g) { place_chain(g); },                          DQS_SEL,         "a_rb_dqs_updten_byp", "DQS_UPDTEN",           false},
        {place_nothing,                                             OCT,             "a_rb_byp_sel_oct",    "OCT_DOUT_SEL_REG",     true},
        {place_nothing,                                             OCT,             "a_rb_byp_val_oct",    "OCT_BYP_VAL_1",        true},
        {place_nothing,                                             OCT_CLK_RESET,   "a_rb_2x_clk_inv_oct", "OCT_2XCLK_INV",        true},
        {place_nothing,                                             FIFO_CTRL,       "a_rb_dqs_lfifo_byp",  "LFIFO",                true},
        {place_nothing,                                             EREG_A0,         "a_rb_sclr_cff_val",   "OE_SCLR_1",            true},
        // A flip-flop whose synchronous inputs are both unused does not say what it loads.
        {[](GROUP& g) { place_ff(g, "a0.ereg"); },                  EREG_A0,         "a_rb_sclr_cff_val",   "OE_SCLR_1",            true},
        {[](GROUP& g) { place_ff(g, "a0.ereg").drive(DB_IPORT_FF_SCLR); }, EREG_A0,  "a_rb_sclr_cff_val",   "OE_SCLR_1",            false},
        // A clock that the scan chain works has no fixed phase or inversion of its own.
        {place_dynamic_postamble_clock,                             IP_SCAN_CHAIN,   "a_rb_pst_clk_sel_cff", "DQS_PST_CLK_SEL_DQS_CLKX1", true},
        {place_dynamic_postamble_clock,                             IP_SCAN_CHAIN,   "a_rb_pst_clk_inv_cff", "DQS_PST_CLK_INV",           true},
        {place_dynamic_postamble_clock,                             IP_SCAN_CHAIN,   "a_rb_pst_clk_inv_ipen", "CFF",                      false},
    };
    // clang-format on
    for (const EARLIER_SETTING_CASE& one : cases) {
        const OUTCOME outcome = configure_after_earlier_setting(one);
        if (one.is_default) {
            EXPECT_EQ(outcome.error, "(no error)") << one.param;
        } else {
            EXPECT_THAT(outcome.error,
                        testing::StartsWith("Found conflicting settings for parameter: " + one.level + "__" +
                                            one.param + " assigned to two different values " + one.value + " and "))
                << one.param;
        }
        EXPECT_EQ(outcome.value, one.value) << one.param;
    }
}

}  // namespace
