/*
 * Converts a content that holds a single FIFO atom into one generic BCM atom of the type that the
 * caller names. The caller's tables pair logical ports with physical names, and a pair yields a
 * terminal if bit 0 of its port is connected on the logical atom. Inputs are handled before
 * outputs, and a terminal that cannot be made trips a check.
 */
#include "db/vrl/ioregdqs/vrl_jw_standalone_fifo.h"

#include "db/vrl/common/vrl_translator.h"
#include "platform/netlist/cdb_atom_generic.h"

namespace {

void add_term_if_used(const CDB_ATOM_NODE& logical_atom, DB_INPUT_PORT_TYPE port, const WYS_PORT_NAME& name,
                      CDB_ATOM_GENERIC& physical_atom) {
    if (vrl_is_iterm_connected(logical_atom.get_input_term_by_type(port, 0))) {
        VRL_CHECK(physical_atom.set_input_term_by_type(name, 0), "iterm");
    }
}

void add_term_if_used(const CDB_ATOM_NODE& logical_atom, DB_OUTPUT_PORT_TYPE port, const WYS_PORT_NAME& name,
                      CDB_ATOM_GENERIC& physical_atom) {
    if (cdb_is_connected(logical_atom.get_output_term_by_type(port, 0))) {
        VRL_CHECK(physical_atom.set_output_term_by_type(name, 0), "oterm");
    }
}

// Terminals are made, and so stored, in the order of a hash table of the rows.
template <typename PORT>
void add_terms(const CDB_ATOM_NODE& logical_atom, std::span<const VRL_FIFO_PORT<PORT>> rows,
               CDB_ATOM_GENERIC& physical_atom) {
    // Filling the hash also folds repeated rows: if a logical port is listed twice, the last name
    // wins and at most one terminal is made.
    NUV_HASH<PORT, std::string> names;
    for (const auto& [logical, physical] : rows) {
        names[logical] = physical;
    }
    for (const auto& [port, name] : names) {
        add_term_if_used(logical_atom, port, WYS_PORT_NAME(name), physical_atom);
    }
}

}  // namespace

std::unique_ptr<VRL_BCM_CONTENT> vrl_convert_standalone_fifo(const VRL_ATOM_CONTENT* atom_content,
                                                             const VRL_STANDALONE_FIFO& fifo) {
    const CDB_ATOM_NODE* logical_atom = vrl_get_only_atom(atom_content);
    VRL_ASSERT(logical_atom);
    std::unique_ptr<CDB_ATOM_GENERIC> physical_atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(fifo.bcm_type));
    VRL_ASSERT(physical_atom);
    add_terms(*logical_atom, fifo.inputs, *physical_atom);
    add_terms(*logical_atom, fifo.outputs, *physical_atom);

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    // Nothing is written to this object, so the content carries an empty mapping rather than none.
    bcm_content->set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
    bcm_content->add_bcm_atom(std::move(physical_atom));
    return bcm_content;
}
