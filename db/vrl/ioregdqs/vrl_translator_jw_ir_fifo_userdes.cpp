/*
 * Turns a lone read FIFO atom into the content of one BCM cell. The shared standalone conversion
 * gets the cell's name and the two port tables, and the mode and bit slip settings are then copied
 * from the logical atom to the physical one as bit vectors. The conversion has to come first,
 * because both setters write to the atom held in its result.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ir_fifo_userdes.h"

#include "db/vrl/ioregdqs/vrl_jw_standalone_fifo.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/netlist/cga_interface.h"

namespace {

// Four bits hold 0 to 15, which covers the rollovers 1 to 11 that the translator inside a DQS
// group accepts.
constexpr unsigned BSLIPCFG_WIDTH = 4;

// clang-format off
constexpr VRL_FIFO_PORT<DB_INPUT_PORT_TYPE> INPUTS[] = {
    {DB_IPORT_BSLIPCTL,     "bslipctl"},
    {DB_IPORT_BSLIPIN,      "bslipin"},
    {DB_IPORT_DIN_FIFO_RX,  "din_fifo_rx"},
    {DB_IPORT_LOADEN,       "loaden"},
    {DB_IPORT_READ_CLK,     "read_clk"},
    {DB_IPORT_READ_ENABLE,  "read_enable"},
    {DB_IPORT_REGSCAN,      "regscan"},
    {DB_IPORT_RST_N,        "rst_n"},
    {DB_IPORT_SCANIN,       "scanin"},
    {DB_IPORT_TXIN,         "txin"},
    {DB_IPORT_WRITE_CLK,    "write_clk"},
    {DB_IPORT_WRITE_ENABLE, "write_enable"},
};

// The names belong to the cell and need not follow the enumerators: DB_OPORT_FIFO_DOUT is plain
// "dout".
constexpr VRL_FIFO_PORT<DB_OUTPUT_PORT_TYPE> OUTPUTS[] = {
    {DB_OPORT_BSLIPMAX,     "bslipmax"},
    {DB_OPORT_BSLIPOUT,     "bslipout"},
    {DB_OPORT_FIFO_DOUT,    "dout"},
    {DB_OPORT_LVDS_MODE_EN, "lvds_mode_en"},
    {DB_OPORT_LVDS_TX_SEL,  "lvds_tx_sel"},
    {DB_OPORT_RXOUT,        "rxout"},
    {DB_OPORT_SCANOUT,      "scanout"},
    {DB_OPORT_TXOUT,        "txout"},
};
// clang-format on

void set_bits(CDB_ATOM_GENERIC* physical_atom, DYN_ENUM param_accessor, const NUV_BOOL_VECTOR& bitvec_value) {
    VRL_ASSERT(physical_atom->set_bitvec_data(param_accessor, bitvec_value));
}

void set_fifo_mode(const CGA_INTERFACE* cga_iface, const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) {
    NUV_ENUM_BASE rb_fifo_mode;
    VRL_ASSERT(cga_iface->get_enum_data(logical_atom, CGA_ENUM_A_RB_FIFO_MODE, &rb_fifo_mode));
    // The parameter is found by its name at run time, so a misspelt name still compiles and shows
    // up only in the assertion below.
    const DYN_ENUM dyn_rb_fifo_mode("CGA_BITVEC_DATA_ENUM::A_RB_FIFO_MODE");
    VRL_ASSERT(dyn_rb_fifo_mode.is_valid());

    const auto set_mode = [&](const char* bits) { set_bits(physical_atom, dyn_rb_fifo_mode, NUV_BOOL_VECTOR(bits)); };
    switch (rb_fifo_mode.get_int_value()) {
        case CDB_A_RB_FIFO_MODE_HALF_RATE_MODE: set_mode("000"); break;
        case CDB_A_RB_FIFO_MODE_FULL_RATE_MODE: set_mode("001"); break;
        // These leave the parameter at its default.
        case CDB_A_RB_FIFO_MODE_BITSLIP_MODE:
        case CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE:
        case CDB_A_RB_FIFO_MODE_SERIALIZER_MODE: break;
        // A mode that is none of the five ends here, so it is not mistaken for one that keeps the
        // default.
        default: VRL_FAIL("Illegal mode set in Read FIFO logical atom");
    }
}

// Written whatever the FIFO's mode is, unlike the mode parameter, which three of the modes leave
// alone.
void set_bslipcfg(const CGA_INTERFACE* cga_iface, const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) {
    unsigned rb_bslipcfg = 0;
    VRL_ASSERT(cga_iface->get_uint_data(logical_atom, CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, &rb_bslipcfg));
    const DYN_ENUM dyn_rb_bslipcfg("CGA_BITVEC_DATA_ENUM::A_RB_BSLIPCFG");
    VRL_ASSERT(dyn_rb_bslipcfg.is_valid());
    set_bits(physical_atom, dyn_rb_bslipcfg, NUV_BOOL_VECTOR::from_number(BSLIPCFG_WIDTH, rb_bslipcfg));
}

}  // namespace

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_IR_FIFO_USERDES::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* /*config*/) {
    auto bcm_content = vrl_convert_standalone_fifo(atom_content, {"jowellv_bcm_ir_fifo_userdes", INPUTS, OUTPUTS});
    const CGA_INTERFACE* cga_iface = cga_current_interface();
    const CDB_ATOM_NODE* logical_atom = vrl_get_only_atom(atom_content);
    // A view of the atom inside bcm_content, which keeps owning it while the setters run.
    CDB_ATOM_GENERIC* physical_atom = bcm_content->get_bcm_atom()->as_generic();
    set_fifo_mode(cga_iface, logical_atom, physical_atom);
    set_bslipcfg(cga_iface, logical_atom, physical_atom);
    // Gives up ownership, so from here on the caller is responsible for the content.
    return bcm_content.release();
}
