/*
 * Sets the output-enable parameters of one IO and maps the cells of its register chain. Data runs
 * from the core through the half-rate cell, the DDIO cell or flip-flop and the 2x register to the
 * output buffer's enable. Where a stage is missing, its neighbours are joined: without a 2x
 * register, for instance, the full-rate stage drives the buffer itself.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ereg.h"

#include "db/vrl/ioregdqs/vrl_ioregdqs_io_ports.h"

using namespace ioregdqs;

void VRL_TRANSLATOR_JW_EREG::configure() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------EREG START");
    const CDB_ATOM_NODE* ddio = get_atom(OE_DDIO);
    const CDB_ATOM_NODE* ff = get_atom(OE_FF);
    // A flip-flop that uses neither synchronous input does not say what it loads.
    if (ddio || vrl_is_iterm_connected(input_of(ff, DB_IPORT_FF_SCLR)) ||
        vrl_is_iterm_connected(input_of(ff, DB_IPORT_FF_SLOAD))) {
        set_param("a_rb_sclr_cff_val", sync_clear_loads_one(ddio, ff) ? "OE_SCLR_1" : "OE_SCLR_0");
    }
    set_default("a_rb_sclr_cff_val", "OE_SCLR_0");
    set_param("a_rb_ddr_en", ddio ? "OE_DDR_EN" : "OE_DDR_DS");
    // The last register before the buffer decides. A 2x register wins over whatever precedes it,
    // any other register gives OE_SEL_1X_DLY, and with none the enable passes straight through as
    // OE_SEL_OE0.
    if (get_atom(FF_2X)) {
        set_param("a_rb_dout_sel", "OE_SEL_2X");
    } else {
        set_param("a_rb_dout_sel", ddio || ff || get_atom(HR_DDIO) ? "OE_SEL_1X_DLY" : "OE_SEL_OE0");
    }
    to_message_dump_file("//------EREG END");
}

void VRL_TRANSLATOR_JW_EREG::configure_ports() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------EREG START PORTS");
    map_ports();
    to_message_dump_file("//------EREG END PORTS");
}

void VRL_TRANSLATOR_JW_EREG::map_ports() const {
    const CDB_ATOM_NODE* ff_2x = get_atom(FF_2X);
    const CDB_ATOM_NODE* ddio = get_atom(OE_DDIO);
    const CDB_ATOM_NODE* ff = get_atom(OE_FF);
    const CDB_ATOM_NODE* hr_ddio = get_atom(HR_DDIO);
    if (!ddio && !ff && !hr_ddio && !get_atom(T9_DELAY)) {
        return;
    }
    const IO_PORTS io(*this);
    const bool is_bypassed = is_hr_ddio_bypassed(hr_ddio);
    const SCHEMATIC_PORT from_hr_ddio = own("fake_ereg_hrate_clk");
    // Only one cell may drive the buffer's enable: the 2x register if there is one, otherwise the
    // full-rate stage.
    const SCHEMATIC_PORT output = ff_2x ? own("fake_frate_dout") : io.enable_buffer();

    if (ddio) {
        // A bypassed half-rate cell leaves the DDIO cell's data on the core line oe0_, just as if
        // the cell were absent.
        map_oe_ddio(ddio, {.data = hr_ddio && !is_bypassed ? from_hr_ddio : io("oe0_"),
                           .clock = io.fr_clock(),
                           .enable = io("ceout_"),
                           .async = io("aclr_"),
                           .sync = io("sclr_"),
                           .output = output,
                           .cell = "pos_ff"});
    } else if (ff) {
        // Unlike the DDIO cell, the flip-flop takes no notice of the bypass.
        map_ff(ff, {hr_ddio ? from_hr_ddio : io("oe0_"), io.fr_clock(), io("ceout_"), io("aclr_"), io("sclr_"), output,
                    "pos_ff"});
    }
    if (hr_ddio) {
        map_hr_ddio(hr_ddio, is_bypassed, {io.hr_clock(), io("aclr_"), io("oe0_"), io("oe1_")});
        // The argument list of map_hr_ddio() carries a clock, a clear and two data lines but no
        // synchronous reset, so that port is mapped separately.
        map_port(hr_ddio, DB_IPORT_SRESET, io("sclr_"));
    }
    if (ff_2x) {
        map_2x_ff(ff_2x, "fake_ereg_frate_clk", io("aclr_"), io("sclr_"), io.enable_buffer());
    }
}
