// The one road from a level to the physical atom and the block-configuration instance, and the census of what took it.
#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"
#include "platform/catalog/b2b_block.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/netlist/cdb_atom_generic.h"

namespace {

// A parameter's full name. Thousands are formed for each group, so they stay off the heap.
class FULL_NAME {
public:
    // Level "top__io" and parameter "sel" give "top__io__sel", the form in which definitions are
    // looked up by name.
    FULL_NAME(std::string_view hier_name, std::string_view param) {
        m_text.append(hier_name);
        m_text.append(std::string_view("__"));
        m_text.append(param);
    }

    // The view points into this object's buffer, so it must not outlive the object. A temporary
    // lasts to the end of the full expression, which is enough for a lookup written on one line.
    std::string_view get() const { return {m_text.data(), m_text.size()}; }
    std::string get_accessor_text(CGA_KIND kind) const {
        return fmt::format("{}::{}", wys_get_accessor_type_name(kind), gen_toupper(get()));
    }

private:
    fmt::memory_buffer m_text;
};

// Text for error messages: parameter "mode" and value "on" give "CDB_MODE_ENUM::ON".
std::string get_value_accessor_text(std::string_view param, std::string_view value) {
    return gen_toupper(fmt::format("CDB_{}_ENUM::{}", param, value));
}

// Invalid unless the parameter may take the value.
DYN_ENUM find_legal_value(const WYS_GENERIC_ENUM_PARAM& param, std::string_view value) {
    const auto legal_values = param.get_legal_values();
    const auto is_spelt_so = [&](const DYN_ENUM& legal) { return legal.get_name() == value; };
    const auto is_meant = [&](const DYN_ENUM& legal) { return gen_equal_ignoring_case(legal.get_name(), value); };
    // Exact spelling is tried before a match that ignores case, so where two legal values differ
    // in case alone, the one spelt as asked wins over whichever is listed first.
    auto found = std::ranges::find_if(legal_values, is_spelt_so);
    if (found == legal_values.end()) {
        found = std::ranges::find_if(legal_values, is_meant);
    }
    return found == legal_values.end() ? DYN_ENUM() : *found;
}

// A null parameter counts as not set, which lets callers pass on a failed lookup. The table must
// already reach the parameter's index, because the vector's subscript does not check it.
bool is_set(const WYS_GENERIC_PARAM* param) {
    return param && VRL_DQS_LEVEL::s_attribute_set_table[param->get_index()];
}

// Empty text stands for an unknown parameter as well as for one not yet set. The view points into
// the table and holds only until that entry is changed.
std::string_view get_setting(const WYS_GENERIC_PARAM* param) {
    return is_set(param) ? std::string_view(VRL_DQS_LEVEL::s_attribute_setting_table[param->get_index()]) : "";
}

// True when an earlier setting stands, so that there is nothing to do.
bool yields_to_earlier_setting(const WYS_GENERIC_PARAM* param, std::string_view value, bool keep_existing) {
    if (!is_set(param)) {
        return false;
    }
    // A repeat of the same value is harmless. After "HR", a second "HR" changes nothing and
    // "BYP_HR" fails, unless keep_existing is true, in which case "HR" stays. The texts are
    // compared exactly, so "hr" after "HR" also counts as a conflict, even though the search for a
    // legal value would take either.
    VRL_CHECK(keep_existing || get_setting(param) == value,
              fmt::format("Found conflicting settings for parameter: {} assigned to two different values {} and {}",
                          param->get_name(), get_setting(param), value));
    return true;
}

// Both setters come here after the test for an earlier setting, so a parameter is counted once
// however often it is assigned.
void record_setting(const WYS_GENERIC_PARAM& param, std::string_view value) {
    VRL_DQS_LEVEL::s_attribute_setting_table[param.get_index()] = value;
    VRL_DQS_LEVEL::s_attribute_set_table[param.get_index()] = true;
    ++VRL_DQS_LEVEL::s_num_parameters_set;
}

// A translator works on exactly one generic atom. An empty list fails the size check before
// front() is called on it, and a null entry is caught by the assertion.
CDB_ATOM_GENERIC& get_physical_atom(const VRL_BCM_CONTENT* content) {
    VRL_CHECK(content, "m_bcm_content != NULL");
    VRL_CHECK(content->m_bcms.size() == 1, "m_bcm_content->m_bcms.size() == 1");
    CDB_ATOM_GENERIC* physical_atom = content->m_bcms.front() ? content->m_bcms.front()->as_generic() : nullptr;
    VRL_ASSERT(physical_atom);
    return *physical_atom;
}

// Indents by four tabs for each level, so depth 2 puts eight tabs between the slashes and the
// text.
void dump_census_line(unsigned depth, std::string_view text) {
    constexpr unsigned TABS_PER_LEVEL = 4;
    VRL_DQS_LEVEL::to_message_dump_file("// " + std::string(depth * TABS_PER_LEVEL, '\t'), text);
}

}  // namespace

// These tables are static and so shared by all levels, with one entry for each parameter index.
// They start out empty and must be sized before a first setting is made or read.
std::vector<bool> VRL_DQS_LEVEL::s_attribute_set_table;
std::vector<std::string> VRL_DQS_LEVEL::s_attribute_setting_table;
unsigned VRL_DQS_LEVEL::s_num_parameters_set = 0;
unsigned VRL_DQS_LEVEL::s_num_parameters_set_b2b = 0;
unsigned VRL_DQS_LEVEL::s_num_parameters_found_b2b = 0;
FIO_DUMP_FILE VRL_DQS_LEVEL::s_fp;
bool VRL_DQS_LEVEL::s_do_vrl_dump = false;
bool VRL_DQS_LEVEL::s_is_requested_dqs_dump = false;

// Sets a parameter on the physical atom, records it, then passes it to the block-configuration
// instance. An earlier setting ends the call at once, so a repeat writes nothing anywhere. An
// unknown name is never taken as set, so it goes on to the checks that report it.
void VRL_DQS_LEVEL::set_enum_param_to_value(std::string_view param, std::string_view value, bool keep_existing) {
    const FULL_NAME full_name(m_bcm_hier_name, param);
    const WYS_GENERIC_PARAM* definition = find_param(full_name.get());
    if (yields_to_earlier_setting(definition, value, keep_existing)) {
        return;
    }
    VRL_CHECK(definition, fmt::format("Invalid param: {}", param));
    VRL_CHECK(definition->as_enum_param(), "Invalid param accessor: " + full_name.get_accessor_text(CGA_KIND_ENUM));
    const DYN_ENUM value_accessor = find_legal_value(*definition->as_enum_param(), value);
    VRL_CHECK(value_accessor.is_valid(), "Invalid value for param: " + get_value_accessor_text(param, value));
    VRL_CHECK(get_physical_atom(m_bcm_content).set_enum_data(definition->get_accessor(), value_accessor),
              "physical_atom->set_enum_data(param_accessor, value_accessor)");

    // Recorded after the atom has taken the value, so the table follows what the atom holds. The
    // text is kept as the caller spelt it, which is the spelling that later comparisons see.
    record_setting(*definition, value);
    if (s_do_vrl_dump) {
        to_message_dump_file(fmt::format("defparam ioregdqs16_bcm_inst.{} = \"{}\";", full_name.get(), value));
    }
    write_instance_symbol(param, value);
}

// Bit vectors do not reach the block-configuration instance.
void VRL_DQS_LEVEL::set_bitvec_param_to_value(std::string_view param, std::string_view value, bool keep_existing) {
    // Runs the same steps as the enum setter, but has no list of legal values to search: the text
    // is turned into bits directly.
    const FULL_NAME full_name(m_bcm_hier_name, param);
    const WYS_GENERIC_PARAM* definition = find_param(full_name.get());
    if (yields_to_earlier_setting(definition, value, keep_existing)) {
        return;
    }
    VRL_CHECK(definition && definition->as_bitvec_param(),
              "Invalid param accessor: " + full_name.get_accessor_text(CGA_KIND_BITVEC));
    const NUV_BOOL_VECTOR bits(value);
    VRL_CHECK(get_physical_atom(m_bcm_content).set_bitvec_data(definition->get_accessor(), bits),
              "physical_atom->set_bitvec_data(param_accessor, bitvec_value)");

    record_setting(*definition, value);
    // The width is taken from the vector, so the text "0101", read as four bits, is dumped as
    // 4'b0101.
    if (s_do_vrl_dump) {
        to_message_dump_file(
            fmt::format("defparam ioregdqs16_bcm_inst.{} = {}'b{};", full_name.get(), bits.size(), value));
    }
}

// Finds the instance through the configuration of the enclosing IOREGDQS level, which is fetched
// anew at each call. Without a bundle there is no instance to write to, and the setting stays on
// the physical atom alone.
void VRL_DQS_LEVEL::write_instance_symbol(std::string_view param, std::string_view value) {
    m_ioregdqs_config = get_parent_of_type(IOREGDQS)->get_ioregdqs_config();
    VRL_CHECK(m_ioregdqs_config, "m_ioregdqs_config != NULL");
    set_dbcm_bundle(m_ioregdqs_config->get_dbcm_bundle());
    if (!m_dbcm_bundle) {
        return;
    }
    // Instance paths are joined with slashes, whereas parameter names join the same levels with
    // double underscores.
    const std::string path =
        m_ioregdqs_config->get_ioregdqs_icd_string() + "/" + get_delimited_string(get_bcm_hier_vector(), "/");
    if (vrl_is_debug_on()) {
        vrl_debug_message("BCM Hier Name: %s", path.c_str());
    }
    DBCM_CHIP* chip = m_dbcm_bundle->get_chip();
    VRL_CHECK(chip, "chip != NULL");
    DBCM_INSTANCE* instance = chip->get_instance(chip->get_path(path));
    VRL_CHECK(instance, "instance != NULL");
    instance->set_symbol(BCM_SYMBOL(param), BCM_SYMBOL(value));
}

std::string_view VRL_DQS_LEVEL::get_enum_param_value(std::string_view param) const {
    return get_enum_absolute_param_value(m_bcm_hier_name, param);
}

// Reads a setting of any level by its full hierarchical name. A misspelt name gives the same empty
// text as a parameter not yet set, so the result depends on the order in which levels are
// configured.
std::string_view VRL_DQS_LEVEL::get_enum_absolute_param_value(std::string_view hier_name,
                                                              std::string_view param) const {
    return get_setting(find_param(FULL_NAME(hier_name, param).get()));
}

bool VRL_DQS_LEVEL::is_valid_param(std::string_view param) const {
    return full_param_exists(FULL_NAME(m_bcm_hier_name, param).get());
}

// The parameter itself must exist and be an enum, or get_enum_param fails; is_valid_param can be
// asked first. The value may differ in case from the legal one.
bool VRL_DQS_LEVEL::is_valid_value(std::string_view param, std::string_view value) const {
    return find_legal_value(get_enum_param(param), value).is_valid();
}

// Gives the default held in the definition, whatever has been set on this level.
std::string_view VRL_DQS_LEVEL::get_wys_default_for_enum_param(std::string_view param) const {
    const DYN_ENUM value_accessor = get_enum_param(param).get_default_value();
    VRL_ASSERT(value_accessor.is_valid());
    return value_accessor.get_name();
}

// The result may be null, which is_set and get_setting accept; get_enum_param is the variant that
// insists on a match.
const WYS_GENERIC_PARAM* VRL_DQS_LEVEL::find_param(std::string_view full_name) const {
    return m_ioregdqs_bcm_def->get_param_definitions()->find_param_by_name(full_name);
}

const WYS_GENERIC_ENUM_PARAM& VRL_DQS_LEVEL::get_enum_param(std::string_view param) const {
    const WYS_GENERIC_PARAM* definition = find_param(FULL_NAME(m_bcm_hier_name, param).get());
    VRL_CHECK(definition, "param_ptr != NULL");
    VRL_CHECK(definition->as_enum_param(), "enum_param_ptr != NULL");
    return *definition->as_enum_param();
}

void VRL_DQS_LEVEL::to_message_dump_file(std::string_view text, std::string_view more_text) {
    if (s_do_vrl_dump) {
        // The file is tested at each write, so a failed opening is reported when the first line is
        // dumped.
        VRL_CHECK(s_fp, s_fp.describe_open_failure());
        s_fp.write(fmt::format("{}{}\n", text, more_text));
    }
}

void VRL_DQS_LEVEL::dump_hierarchical_attributes_set_table() const {
    // The totals are static and the walk adds to them, so without this reset a second census would
    // include the first.
    s_num_parameters_found_b2b = 0;
    s_num_parameters_set_b2b = 0;
    traverse_hierarchy(*m_b2b_block, 0, "");
    if (s_do_vrl_dump) {
        to_message_dump_file(
            fmt::format("// TOTAL {} out of {} Done", s_num_parameters_set_b2b, s_num_parameters_found_b2b));
    }
}

// Counts a block's own parameters, then descends into its instances. Names without a definition
// enter neither count: of three parameters, one undefined and one set, the line reads "1 out of 2
// INCOMPLETE". A block with no parameters reads "0 out of 0 COMPLETE".
void VRL_DQS_LEVEL::traverse_hierarchy(const B2B_BLOCK& block, unsigned depth, const std::string& path) const {
    unsigned set = 0;
    unsigned found = 0;
    for (const std::string& parameter : block.parameters) {
        const WYS_GENERIC_PARAM* definition = find_param(FULL_NAME(path, parameter).get());
        set += is_set(definition);
        found += definition != nullptr;
    }
    s_num_parameters_set_b2b += set;
    s_num_parameters_found_b2b += found;

    // The counts above are kept even without a dump; just the text is skipped. An undefined name
    // is still listed, marked with DNE.
    if (s_do_vrl_dump) {
        dump_census_line(depth, fmt::format("{} out of {} {}", set, found, set == found ? "COMPLETE" : "INCOMPLETE"));
        for (const std::string& parameter : block.parameters) {
            const FULL_NAME name(path, parameter);
            const WYS_GENERIC_PARAM* definition = find_param(name.get());
            dump_census_line(depth,
                             fmt::format("{}{}  {}", definition ? "" : "DNE ", name.get(), get_setting(definition)));
        }
    }
    for (const B2B_BLOCK_INSTANCE& instance : block.instances) {
        if (s_do_vrl_dump) {
            dump_census_line(depth, instance.block_name + "::" + instance.name);
            dump_census_line(depth, "{");
        }
        const B2B_BLOCK* inst_block = m_block_manager->get_block(instance.block_name, block.device_family);
        VRL_CHECK(inst_block, "inst_block != 0");
        // The path grows as parameter names do: instance "a" at the top, then "b" inside it, gives
        // "a" and "a__b". The recursion ends at blocks without instances, so the descriptions must
        // not contain themselves.
        traverse_hierarchy(*inst_block, depth + 1, path.empty() ? instance.name : path + "__" + instance.name);
        if (s_do_vrl_dump) {
            dump_census_line(depth, "}");
        }
    }
}
