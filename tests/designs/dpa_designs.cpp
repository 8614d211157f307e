/*
 * Builds blocks of serial lanes whose data pins go to virtual pins. The two lane helpers have the
 * same signature, so the block builder picks one of them and calls it for every lane.
 */
#include "tests/designs/dpa_designs.h"

#include "platform/catalog/blocks/dpa_catalog.h"
#include "tests/designs/random_choice.h"

namespace {

constexpr unsigned MOST_LANES = 4;

ATOM_BUILDER add_receiver(DESIGN_BUILDER& design) {
    return design.atom(CDB_ATOM_DPA_RX).drive(DB_IPORT_DPA_SERIAL_IN).load(DB_OPORT_DPA_WORD_OUT, CDB_DPA_WORD_WIDTH);
}

ATOM_BUILDER add_transmitter(DESIGN_BUILDER& design) {
    return design.atom(CDB_ATOM_DPA_TX).drive(DB_IPORT_DPA_WORD_IN, CDB_DPA_WORD_WIDTH).load(DB_OPORT_DPA_SERIAL_OUT);
}

}  // namespace

void add_dpa_block(DESIGN_BUILDER& design, std::mt19937& random) {
    // Drawn once, before the loop, so that one block never mixes directions.
    const auto add_lane = one_in(random, 2) ? add_transmitter : add_receiver;
    CDB_ATOM_OTERM& clock = design.new_signal();
    // Adding 1 to a draw from 0 to 3 keeps the block from being empty.
    std::vector<CDB_ATOM_NODE*> lanes(1 + pick_below(random, MOST_LANES));
    for (CDB_ATOM_NODE*& lane : lanes) {
        lane = add_lane(design).connect(DB_IPORT_CLK, clock);
    }
    design.block(std::move(lanes));
}
