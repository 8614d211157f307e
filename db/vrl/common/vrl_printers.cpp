/*
 * Writes atoms, port maps and whole block contents as nested, braced text. The pointer operators
 * go through print_or, which picks the object's own operator or a fixed text. A block's content is
 * printed through print_was_set_by, which separates the attributes that the translators set from
 * those left at their defaults, and then through print_port_map for both directions of the
 * mapping.
 */
#include "db/vrl/common/vrl_printers.h"

#include "db/vrl/common/vrl_translator.h"
#include "platform/catalog/astr.h"
#include "platform/netlist/cga_interface.h"
#include "platform/netlist/cut_parameter_util.h"

namespace {

template <typename T>
VRL_STREAM& print_or(VRL_STREAM& stream, const T* object, const char* null_text) {
    return object ? stream << *object : stream << null_text;
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_PORT& port) {
    switch (port.get_port_meta_type()) {
        case VRL_PORT_TYPE_DB_INPUT_PORT:
            stream << "DB_INPUT type=" << DB_INPUT_PORT_TYPE_STRING(port.get_db_input_port_type());
            break;
        case VRL_PORT_TYPE_DB_OUTPUT_PORT:  // the same label: the port's name tells the two apart
            stream << "DB_INPUT type=" << DB_OUTPUT_PORT_TYPE_STRING(port.get_db_output_port_type());
            break;
        case VRL_PORT_TYPE_B2B_FLATTENED: stream << "B2B_FLATTENED"; break;
        case VRL_PORT_TYPE_DB_BURIED_PORT: stream << "BURIED"; break;
        case VRL_PORT_TYPE_RE_PORT: stream << "RE_PORT"; break;
        default: stream << "UNKNOWN_META"; break;
    }
    // A flattened port with bus number 3 reads "B2B_FLATTENED bus=3". No newline follows, as two
    // ports share a line of the map.
    return stream << " bus=" << port.get_bus_num();
}

// The title is written before the scope opens its brace, so it must bring its own newline, or the
// brace would join its line.
void print_port_map(VRL_STREAM& stream, const char* title, const VRL_MAPPING_DATA::PORT_MAP& map) {
    const VRL_STREAM_INDENT scope(stream << title);
    for (const auto& [from, to] : map) {
        stream << from << " -> " << to << "\n";
    }
}

// Turns a parameter's name into the number under which the set-by table files it. For a typed
// atom, ax_width is looked up as ENUM_DS_DSP_AX_WIDTH.
unsigned get_attribute_id(const CDB_ATOM_NODE& atom, const std::string& parameter_name) {
    if (!atom.is_generic()) {
        // Of the typed atoms only the JW DSP is looked up by its own prefix; the others show as defaults.
        return astr_get_cga_enum_data_enum_by_string(gen_toupper("ENUM_DS_DSP_" + parameter_name));
    }
    const DYN_ENUM attribute = wys_find_accessor(CGA_KIND_ENUM, parameter_name);
    // A generic atom's parameter has to be known by name, so a failed lookup stops here.
    VRL_ASSERT(attribute.is_valid());
    return attribute.get_value();
}

void print_was_set_by(VRL_STREAM& stream, const CDB_ATOM_NODE& atom, const VRL_SET_BY_VRL_TABLE& set_by_vrl) {
    // Only the check matters, since the family is not used further down.
    VRL_CHECK(vrl_get_current_family() != DEV_FAMILY_INVALID, "base_family != DEV_FAMILY_INVALID");
    const std::vector<CUT_PARAMETER> parameters = CUT_PARAMETER_UTIL::get_parameter_list(atom);

    // The two scopes close in reverse order, the parameters' brace first. The text "params " has
    // no newline, so that brace stays on its line.
    const VRL_STREAM_INDENT atom_scope(stream << "atom with was set by\n");
    const VRL_STREAM_INDENT params_scope(stream << "atom id " << atom.get_id() << "\nparams ");
    // The first pass prints what was set and the second the defaults, each followed by an empty
    // line. With a and c set and b not, the order is a, c, b.
    for (const bool pass_of_set : {true, false}) {
        for (const auto& [kind, name, value] : parameters) {
            // The kind is tested first, so that get_attribute_id is not asked about parameters
            // that are not enumerated. An entry in the table counts by its presence, and its flag
            // is not read.
            if (kind == CGA_KIND_ENUM &&
                set_by_vrl.contains({atom.get_id(), get_attribute_id(atom, name)}) == pass_of_set) {
                stream << (pass_of_set ? "VRL PARAM" : "DEF PARAM") << " " << name << " -> " << value << "\n";
            }
        }
        stream << "\n";
    }
}

}  // namespace

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_ITERM& /*iterm*/) {
    return stream << "SOME_ITERM_PTR";
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_OTERM& /*oterm*/) {
    return stream << "SOME_OTERM_PTR";
}

// Gives each item's name a line of its own, with one indented line per index below it. An item of
// size zero shows its name alone.
VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_CONFIG_LABSTYLE& config) {
    for (int item = 0; item < config.get_item_count(); ++item) {
        stream << config.get_item_name(item) << "\n";
        for (int index = 0; index < config.get_item_size(item); ++index) {
            stream << "  " << index << " -> " << config.get_value_name(config.get_config_value(item, index)) << "\n";
        }
    }
    return stream;
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_NODE& atom) {
    const VRL_STREAM_INDENT atom_scope(stream << "atom\n");
    const VRL_STREAM_INDENT params_scope(stream << "atom id " << atom.get_id() << "\nparams ");
    const CGA_INTERFACE* cga = cga_current_interface();
    for (int id = 0; id < CGA_MAX_ENUM_DATA_ENUM; ++id) {
        const CGA_ENUM_DATA_ENUM attribute{id};
        // A failed read is normal here and means that the atom has no such attribute to show,
        // whereas the parameter lock stops on one.
        if (NUV_ENUM_BASE value; cga->get_enum_data(&atom, attribute, &value)) {
            std::string value_name;
            astr_get_enum_data_debug_string(attribute, value.get_int_value(), &value_name);
            stream << "param " << astr_get_debug_string(attribute) << "\n  val " << value_name << "\n";
        }
    }
    return stream;
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_BCM_CONTENT& content) {
    const VRL_STREAM_INDENT scope(stream << "bcm_content\n");
    for (const CDB_ATOM_NODE* atom : content.m_bcms) {
        print_was_set_by(stream, *atom, content.m_attribute_was_set_by_vrl);
    }
    // A content may come without mapping data. When there is some, both directions are printed,
    // which shows a pair that is in only one of them.
    if (const VRL_MAPPING_DATA* mapping = content.m_mapping_data) {
        print_port_map(stream, "Logical to Physical Map\n", *mapping->get_ptr_to_logical_to_physical_map());
        print_port_map(stream, "Physical to Logical Map\n", *mapping->get_ptr_to_physical_to_logical_map());
    } else {
        stream << "VRL_MAPPING_DATA_NULL\n";
    }
    return stream;
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_ITERM* iterm) {
    return print_or(stream, iterm, "CDB_ATOM_ITERM NULL PTR");
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_OTERM* oterm) {
    return print_or(stream, oterm, "CDB_ATOM_OTERM NULL PTR");
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_CONFIG_LABSTYLE* config) {
    return print_or(stream, config, "VRL_CONFIG_LABSTYLE NULL PTR");
}

// This null text ends in a newline, as the atom's own description does, because the stream would
// hold back an unfinished line.
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_NODE* atom) {
    return print_or(stream, atom, "ATOM NULL PTR\n");
}

VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_BCM_CONTENT* content) {
    return print_or(stream, content, "VRL_BCM_CONTENT NULL PTR\n");
}
