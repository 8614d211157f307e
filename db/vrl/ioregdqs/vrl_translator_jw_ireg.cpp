/*
 * Derives the parameters of an IO's input register, and of the FIFO level below it, from the atoms
 * gathered for that IO. The child is placed and given the read FIFO first, then the register's own
 * parameters are set, and the child's bit slip setting comes last. An IO without a read FIFO is an
 * ordinary case, in which the parameters that depend on the FIFO get only a default. The port
 * mapping is a separate pass with its own entry point, which names the level again.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ireg.h"

using namespace ioregdqs;

namespace {

// The multiplexer in front of one of the IO's five lines to the core.
struct DATA_SELECT {
    const char* param;
    const char* as_fifo;
    const char* as_bitslip;
    const char* as_deserializer;
    unsigned least_width;  // a narrower deserializer leaves the line unused
    const char* unused;    // also what a serializer sets, and the default
};

// clang-format off
constexpr DATA_SELECT DATA_SELECTS[] = {
    {"a_rb_data0_msel", "IR_CDATA0IN_SEL_GROUP_FIFO0", "IR_CDATA0IN_SEL_CDATMXIN5", "IR_CDATA0IN_SEL_CDATMXIN0", 0, "IR_CDATA0IN_SEL_BYP"},
    {"a_rb_data2_msel", "IR_CDATA2IN_SEL_GROUP_FIFO2", "IR_CDATA2IN_SEL_CDATMXIN7", "IR_CDATA2IN_SEL_CDATMXIN2", 3, "IR_CDATA2IN_SEL_CAPT"},
    {"a_rb_data1_msel", "IR_CDATA1IN_SEL_GROUP_FIFO1", "IR_CDATA1IN_SEL_CDATMXIN6", "IR_CDATA1IN_SEL_CDATMXIN1", 0, "IR_CDATA1IN_SEL_BYP"},
    {"a_rb_data3_msel", "IR_CDATA3IN_SEL_GROUP_FIFO3", "IR_CDATA3IN_SEL_CDATMXIN8", "IR_CDATA3IN_SEL_CDATMXIN3", 4, "IR_CDATA3IN_SEL_CAPT"},
    {"a_rb_data4_msel", "IR_CDATA4IN_SEL_LOCKED_DPA",  "IR_CDATA4IN_SEL_CDATMXIN9", "IR_CDATA4IN_SEL_CDATMXIN4", 5, "IR_CDATA4IN_SEL_VCC_1"},
};
// clang-format on

// Null where the line is left to its default: without a read FIFO, or beyond a deserializer's width.
const char* choose(const DATA_SELECT& select, CDB_A_RB_FIFO_MODE mode, unsigned width) {
    switch (mode) {
        case CDB_A_RB_FIFO_MODE_HALF_RATE_MODE:
        case CDB_A_RB_FIFO_MODE_FULL_RATE_MODE: return select.as_fifo;
        case CDB_A_RB_FIFO_MODE_BITSLIP_MODE: return select.as_bitslip;
        case CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE:
            // With a width of 4, data0 to data3 take the deserializer's input, while data4 needs 5
            // and gets null.
            return width >= select.least_width ? select.as_deserializer : nullptr;
        // Returned as a value and not as null, so a serializer sets the unused choice explicitly
        // where a narrow deserializer only falls back to it.
        case CDB_A_RB_FIFO_MODE_SERIALIZER_MODE: return select.unused;
        default: return nullptr;
    }
}

}  // namespace

void VRL_TRANSLATOR_JW_IREG_FIFO_USERDES::configure_a_rb_bslipcfg() {
    const CDB_ATOM_NODE* fifo = get_atom(READ_FIFO);
    // Without a FIFO the result is BSLIP_RO_1, and the last argument of the setter below marks it
    // as not read from an atom.
    const unsigned bslipcfg_value =
        fifo ? get_uint_parameter_value(fifo, CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG) : LEAST_BSLIPCFG;
    // The message words the same range with exclusive bounds: above 0 and below 12 is 1 to 11.
    VRL_CHECK(bslipcfg_value >= LEAST_BSLIPCFG && bslipcfg_value <= GREATEST_BSLIPCFG,
              "bslipcfg_value > 0 && bslipcfg_value < 12");
    set_enum_param_to_value("a_rb_bslipcfg", "BSLIP_RO_" + std::to_string(bslipcfg_value), fifo == nullptr);
}

void VRL_TRANSLATOR_JW_IREG::configure() {
    set_bcm_hier_type_name();
    // Has to precede the bit slip setting at the end, which would not find the FIFO in the child
    // and would fall back to 1.
    init_translators();
    to_message_dump_file("//------IREG START");
    configure_data_selects();
    configure_a_rb_sclr_vlu();
    configure_a_rb_lvds_fclk_txout();
    configure_a_rb_test_dpa();
    to_message_dump_file("//------IREG END");
    m_ireg_fifo_userdes.set_bcm_hier_type_name();
    m_ireg_fifo_userdes.configure_a_rb_bslipcfg();
}

void VRL_TRANSLATOR_JW_IREG::configure_ports() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------IREG START PORTS");
    map_ports();
    to_message_dump_file("//------IREG END PORTS");
}

void VRL_TRANSLATOR_JW_IREG::init_translators() {
    place_child(m_ireg_fifo_userdes, "xir_fifo_userdes");
    if (CDB_ATOM_NODE* fifo = get_atom(READ_FIFO)) {
        m_ireg_fifo_userdes.add_atom(fifo);
    }
}

void VRL_TRANSLATOR_JW_IREG::configure_data_selects() {
    const CDB_ATOM_NODE* fifo = get_atom(READ_FIFO);
    // The invalid mode makes choose() return null for every row, so the width of 0 is never
    // compared.
    const CDB_A_RB_FIFO_MODE mode = fifo ? get_fifo_mode(fifo) : CDB_A_RB_FIFO_MODE_INVALID;
    const unsigned width = fifo ? get_uint_parameter_value(fifo, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH) : 0;
    if (mode == CDB_A_RB_FIFO_MODE_BITSLIP_MODE) {
        check_bitslip_feeds_deserializer(fifo);
    }
    for (const DATA_SELECT& select : DATA_SELECTS) {
        if (const char* value = choose(select, mode, width)) {
            set_param(select.param, value);
        }
        // Runs for each row, also after an explicit setting, to which the default yields. A half
        // rate FIFO thus keeps IR_CDATA0IN_SEL_GROUP_FIFO0 on data0, and an IO without a FIFO ends
        // with IR_CDATA0IN_SEL_BYP.
        set_default(select.param, select.unused);
    }
}

// A bit slip FIFO works in tandem with a second FIFO: its BSLIPOUT must be connected, and must
// drive just one BSLIPIN, on a FIFO in deserializer mode.
void VRL_TRANSLATOR_JW_IREG::check_bitslip_feeds_deserializer(const CDB_ATOM_NODE* fifo) const {
    const CDB_ATOM_OTERM* bslip_oterm = fifo->get_output_term_by_type(DB_OPORT_BSLIPOUT, 0);
    VRL_CHECK(bslip_oterm, "LVDS design with IR_FIFO_USERDES in bslip mode, while the bslip port is disconnected");
    VRL_ASSERT(bslip_oterm->has_fanout_exactly(1));
    // The first fanout is the whole fanout, as the assertion above has settled.
    const CDB_ATOM_ITERM* destination_bslip_in_iterm = bslip_oterm->get_first_fanout();
    VRL_ASSERT(destination_bslip_in_iterm->is_used_as(::DB_IPORT_BSLIPIN));
    const CDB_ATOM_NODE* des_read_fifo_atom = destination_bslip_in_iterm->get_my_node();
    // The kind of atom is checked before its FIFO mode is read below, since that parameter belongs
    // to a FIFO.
    VRL_CHECK(des_read_fifo_atom->is_ir_fifo_userdes(),
              "des_read_fifo_atom != NULL && des_read_fifo_atom->is_ir_fifo_userdes()");
    VRL_ASSERT(get_enum_parameter_value(des_read_fifo_atom, CGA_ENUM_A_RB_FIFO_MODE) ==
               CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE);
}

void VRL_TRANSLATOR_JW_IREG::configure_a_rb_sclr_vlu() {
    // Both atoms are passed as found, and either may be null.
    const bool loads_one = sync_clear_loads_one(get_atom(INPUT_DDIO), get_atom(INPUT_FF));
    set_param("a_rb_sclr_vlu", loads_one ? "SCLR_VLU_1" : "SCLR_VLU_0");
}

void VRL_TRANSLATOR_JW_IREG::configure_a_rb_lvds_fclk_txout() {
    if (const CDB_ATOM_NODE* fifo = get_atom(READ_FIFO)) {
        const bool forwards_clock = get_bool_parameter_value(fifo, CGA_BOOL_FORWARD_FAST_CLOCK);
        // A FIFO that does not forward the clock gets the same value as the default below, but as
        // an explicit setting.
        set_param("a_rb_lvds_fclk_txout", forwards_clock ? "SEL_FCLK" : "SEL_SER_TXOUT");
    }
    set_default("a_rb_lvds_fclk_txout", "SEL_SER_TXOUT");
}
