#include "db/vrl/ioregdqs/vrl_translator_jw_vfifo.h"

#include "db/vrl/ioregdqs/vrl_jw_standalone_fifo.h"
#include "platform/catalog/blocks/dqs_catalog.h"

namespace {

// clang-format off
constexpr VRL_FIFO_PORT<DB_INPUT_PORT_TYPE> INPUTS[] = {
    {DB_IPORT_INC_WR_PTR, "inc_wr_ptr"},
    {DB_IPORT_QVLD_IN,    "qvld_in"},
    {DB_IPORT_RD_CLK,     "rd_clk"},
    {DB_IPORT_WR_CLK,     "wr_clk"},
};
// clang-format on
constexpr VRL_FIFO_PORT<DB_OUTPUT_PORT_TYPE> OUTPUTS[] = {{DB_OPORT_QVLDREG, "qvldreg"}};

}  // namespace

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_VFIFO::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* /*config*/) {
    return vrl_convert_standalone_fifo(atom_content, {"jowellv_bcm_ir_vfifo", INPUTS, OUTPUTS}).release();
}
