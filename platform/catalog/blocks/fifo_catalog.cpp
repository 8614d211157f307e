// The physical atoms of the two FIFOs of the JW I/O periphery, for use outside a DQS group. Their logical atoms are
// declared with the group's.
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

void declare_fifos(CATALOG& catalog) {
    WYS_GENERIC_DEFINITION& read_fifo = catalog.add_definition("jowellv_bcm_ir_fifo_userdes");
    for (const char* port : {"write_clk", "write_enable", "read_clk", "read_enable", "rst_n", "loaden", "bslipctl",
                             "bslipin", "regscan", "scanin"}) {
        read_fifo.add_input(port);
    }
    read_fifo.add_input("din_fifo_rx", DQS_FIFO_IN_WIDTH);
    read_fifo.add_input("txin", DQS_SERDES_WIDTH);
    for (const char* port : {"txout", "bslipmax", "bslipout", "lvds_mode_en", "lvds_tx_sel", "scanout"}) {
        read_fifo.add_output(port);
    }
    read_fifo.add_output("dout", DQS_FIFO_OUT_WIDTH);
    read_fifo.add_output("rxout", DQS_SERDES_WIDTH);
    read_fifo.add_bitvec("a_rb_fifo_mode", 3, NUV_BOOL_VECTOR("000"));
    read_fifo.add_bitvec("a_rb_bslipcfg", 4, NUV_BOOL_VECTOR("0001"));

    WYS_GENERIC_DEFINITION& vfifo = catalog.add_definition("jowellv_bcm_ir_vfifo");
    for (const char* port : {"wr_clk", "rd_clk", "inc_wr_ptr", "qvld_in"}) {
        vfifo.add_input(port);
    }
    vfifo.add_output("qvldreg");
}

const CATALOG_SECTION SECTION("fifo", declare_fifos);

}  // namespace
