// The DPA block: a logical atom for each receiving or transmitting lane, and a physical atom with nothing to set.
#include "platform/catalog/blocks/dpa_catalog.h"

#include "platform/catalog/catalog.h"

namespace {

void declare_dpa(CATALOG& catalog) {
    catalog.add_atom_type(CDB_ATOM_DPA_RX, "dpa_rx", CDB_BASIC_DPA_RX)
        .add_input(DB_IPORT_CLK)
        .add_input(DB_IPORT_DPA_SERIAL_IN, "dpa_serial_in")
        .add_output(DB_OPORT_DPA_WORD_OUT, "dpa_word_out", CDB_DPA_WORD_WIDTH);
    catalog.add_atom_type(CDB_ATOM_DPA_TX, "dpa_tx", CDB_BASIC_DPA_TX)
        .add_input(DB_IPORT_CLK)
        .add_input(DB_IPORT_DPA_WORD_IN, "dpa_word_in", CDB_DPA_WORD_WIDTH)
        .add_output(DB_OPORT_DPA_SERIAL_OUT, "dpa_serial_out");
    catalog.add_atom_type(CDB_ATOM_KZ_BCM_DPA, "kz_bcm_dpa", CDB_BASIC_BCM);
}

const CATALOG_SECTION SECTION("dpa", declare_dpa);

}  // namespace
