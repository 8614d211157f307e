/*
 * Turns an atom netlist into text and puts it in a file that is replaced only once the text is
 * complete. The two public functions differ just in the heading they build; write_netlist then
 * adds one passage per atom, made by describe_atom, which asks describe_driver what feeds each
 * input.
 */
#include "platform/project/cut_atom_dumper.h"

#include <fmt/format.h>

#include "platform/catalog/astr.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/netlist/cut_parameter_util.h"
#include "platform/runtime/fio.h"

namespace {

// A source terminal at literal index 2 of atom 7 gives "atom 7 PORT[2]", with the output port's
// name for PORT.
std::string describe_driver(const CDB_ATOM_ITERM& iterm) {
    if (const CDB_ATOM_OTERM* source = iterm.get_source()) {
        return fmt::format("atom {} {}[{}]", source->get_my_node()->get_id(),
                           DB_OUTPUT_PORT_TYPE_STRING(source->get_any_usage_as()), source->get_literal_index());
    }
    // Reached only when there is no source terminal, so the constants are never reported for an
    // input that an atom drives.
    return iterm.is_vcc() ? "VCC" : iterm.is_gnd() ? "GND" : "nothing";
}

std::string describe_atom(const CDB_ATOM_NODE& atom) {
    // A generic atom takes its type name from its own definition, the others from their type info.
    const std::string& type =
        atom.is_generic() ? atom.as_generic()->get_definition().get_name() : atom.get_type_info().get_name();
    std::string text = fmt::format("\natom {} {} \"{}\"\n", atom.get_id(), type, atom.get_name());
    for (const auto& iterm : atom.get_iterms()) {
        // The "!" belongs to the input, not to the driver: an inverted input tied to VCC ends in
        // "<- !VCC".
        text += fmt::format("    {}[{}] <- {}{}\n", DB_INPUT_PORT_TYPE_STRING(iterm->get_any_usage_as()),
                            iterm->get_literal_index(), iterm->is_inverted() ? "!" : "", describe_driver(*iterm));
    }
    for (const auto& oterm : atom.get_oterms()) {
        text += fmt::format("    {}[{}] -> {} loads\n", DB_OUTPUT_PORT_TYPE_STRING(oterm->get_any_usage_as()),
                            oterm->get_literal_index(), oterm->get_number_of_fanout());
    }
    for (const CUT_PARAMETER& parameter : CUT_PARAMETER_UTIL::get_parameter_list(atom)) {
        text += fmt::format("    {} = {}\n", parameter.name, parameter.value);
    }
    return text;
}

void write_netlist(const std::string& path, std::string_view heading, const CDB_ATOM_NETLIST& netlist) {
    FIO_ATOMIC_FILE file(path);
    file.write(heading);
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        // The node list can hold null slots, which leave no trace in the text.
        if (atom) {
            file.write(describe_atom(*atom));
        }
    }
    // Until this call the path keeps its earlier content, so an exception while an atom is
    // described leaves no half-written dump behind.
    file.commit();
}

}  // namespace

void CUT_ATOM_DUMPER::dump_atom_netlist(const std::string& path, const CDB_ATOM_NETLIST& netlist) const {
    write_netlist(path, fmt::format("family {}\n", +m_family), netlist);
}

void cga_write_atm_file(const std::string& path, const HDB_ATOM_HIERARCHY_LIST& hierarchy, DEV_FAMILY_ENUM family,
                        const HDB_ACTION_POINT& action_point, const CDB_ATOM_NETLIST& netlist) {
    // The levels are joined from the top: "top" and "sub" give "top|sub".
    const std::string heading = fmt::format("family {}\naction point {}\nhierarchy {}\n", +family, action_point.name,
                                            fmt::join(hierarchy, "|"));
    write_netlist(path, heading, netlist);
}
