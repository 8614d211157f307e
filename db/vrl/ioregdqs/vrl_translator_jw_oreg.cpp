#include "db/vrl/ioregdqs/vrl_translator_jw_oreg.h"

#include "db/vrl/ioregdqs/vrl_ioregdqs_io_ports.h"

using namespace ioregdqs;

void VRL_TRANSLATOR_JW_OREG::configure() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------OREG START");
    configure_a_rb_sclr_cff_val();
    configure_a_rb_dorsdr();
    configure_a_rb_dout_sel();
    to_message_dump_file("//------OREG END");
}

void VRL_TRANSLATOR_JW_OREG::configure_ports() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------OREG START PORTS");
    map_ports();
    to_message_dump_file("//------OREG END PORTS");
}

void VRL_TRANSLATOR_JW_OREG::configure_a_rb_sclr_cff_val() {
    const bool loads_one = sync_clear_loads_one(get_atom(OUTPUT_DDIO), get_atom(OUTPUT_FF));
    set_param("a_rb_sclr_cff_val", loads_one ? "OREG_SCLR_VAL_1" : "OREG_SCLR_VAL_0");
}

void VRL_TRANSLATOR_JW_OREG::configure_a_rb_dorsdr() {
    set_param("a_rb_dorsdr", get_atom(OUTPUT_DDIO) ? "OREG_DDR" : "OREG_SDR");
}

void VRL_TRANSLATOR_JW_OREG::configure_a_rb_dout_sel() {
    if (get_atom(OUTPUT_DDIO)) {
        set_param("a_rb_dout_sel", get_atom(FF_2X) ? "OREG_SEL_2XFF" : "OREG_SEL_SDR_DLY");
    } else {
        set_param("a_rb_dout_sel", get_atom(OUTPUT_FF) ? "OREG_SEL_SDR" : "OREG_SEL_IODOUT0");
    }
}

// The half-rate cells and the 2x register are mapped only as parts of a DDIO cell's path.
void VRL_TRANSLATOR_JW_OREG::map_ports() const {
    if (const CDB_ATOM_NODE* ddio = get_atom(OUTPUT_DDIO)) {
        map_ddio(ddio, IO_PORTS(*this));
    } else if (const CDB_ATOM_NODE* ff = get_atom(OUTPUT_FF)) {
        const IO_PORTS io(*this);
        map_ff(ff, {.data = io("iod0out_"),
                    .clock = io.fr_clock(),
                    .enable = io("ceout_"),
                    .async = io("aclr_"),
                    .sync = io("sclr_"),
                    .output = io("ioreg_buf_"),
                    .cell = "low_dff"});
    }
}

void VRL_TRANSLATOR_JW_OREG::map_ddio(const CDB_ATOM_NODE* ddio, const IO_PORTS& io) const {
    map_ddio_out_clocks(ddio, io.fr_clock());
    // clang-format off
    map_rows(ddio, {
        {DB_IPORT_ENA,       io("ceout_")},
        {DB_IPORT_ARESET,    io("aclr_")},
        {DB_IPORT_SRESET,    io("sclr_")},
        {DB_IPORT_HR_BYPASS, FAKE_INPUT},
        {DB_BPORT_DFF_LOW,   own("low_dff")},
    });
    const bool is_half_rate = map_half_rate_cells(ddio, io);
    const CDB_ATOM_NODE* ff_2x = get_atom(FF_2X);
    map_rows(ddio, {
        // At half rate both registers go by the low one's name.
        {DB_BPORT_DFF_HIGH,  is_half_rate ? own("low_dff")             : own("high_dff")},
        {DB_IPORT_DATA_HIGH, is_half_rate ? own("fake_oreg_hrate_clk") : io("iod0out_")},
        {DB_IPORT_DATA_LOW,  is_half_rate ? own("fake_oreg_hrate_clk") : io("iod1out_")},
        {DB_OPORT_DATA_OUT,  ff_2x        ? own("fake_frate_dout")     : io("ioreg_buf_")},
    });
    // clang-format on
    if (ff_2x) {
        map_2x_ff(ff_2x, "fake_oreg_frate_clk", io("aclr_"), io("sclr_"), io("ioreg_buf_"));
    }
}

// True when the DDIO cell takes its data from half-rate cells that are in use. The first cell's bypass counts for both.
bool VRL_TRANSLATOR_JW_OREG::map_half_rate_cells(const CDB_ATOM_NODE* ddio, const IO_PORTS& io) const {
    const CDB_ATOM_NODE* first = find_driver(input_of(ddio, DB_IPORT_DATA_HIGH));
    if (!is_of_type(first, CDB_ATOM_DDIO_OUT)) {
        return false;
    }
    const CDB_ATOM_NODE* second = get_driver(input_of(ddio, DB_IPORT_DATA_LOW), "Invalid connectivity");
    const bool is_bypassed = is_hr_ddio_bypassed(first);
    const SCHEMATIC_PORT clock = io.hr_clock();
    map_hr_ddio(first, is_bypassed,
                {clock, io("aclr_"), io("iod0out_"), io("iod2out_"), "half_rate_high_dff_0", "half_rate_low_dff_0"});
    map_hr_ddio(second, is_bypassed,
                {clock, io("aclr_"), io("iod1out_"), io("iod3out_"), "half_rate_high_dff_1", "half_rate_low_dff_1"});
    map_port(first, DB_IPORT_SRESET, io("sclr_"));
    map_port(second, DB_IPORT_SRESET, io("sclr_"));
    return !is_bypassed;
}
