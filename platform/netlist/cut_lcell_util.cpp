/*
 * Packs the masks of the first two LUTs into one, skipping nulls and flip-flops and ignoring any
 * later LUT.
 */
#include "platform/netlist/cut_lcell_util.h"

uint64_t CUT_LCELL_UTIL::get_kazmerv_assembler_lutmask(std::initializer_list<const CDB_ATOM_NODE*> atoms) {
    constexpr int ROWS_PER_HALF = 32;
    const CDB_ATOM_NODE* first = nullptr;
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (!atom || atom->is_ff()) {
            continue;
        }
        if (first) {
            // The cast clears the first mask's upper rows, which would otherwise mix into the
            // second's.
            return atom->get_lut_mask() << ROWS_PER_HALF | static_cast<uint32_t>(first->get_lut_mask());
        }
        first = atom;
    }
    return first ? first->get_lut_mask() : 0;
}
