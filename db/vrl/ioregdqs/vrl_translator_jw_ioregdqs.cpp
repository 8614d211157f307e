/*
 * Turns the atoms of one DQS group of sixteen IOs into a BCM atom with parameters and port
 * mappings. convert() names the group from its first atom, sorts the atoms onto four IO groups and
 * the DQS side, sets the parameters, maps the ports and hands the result to the caller. The
 * parameter tables, their counter and the dump file are static and shared by the translators, so
 * conversions must not overlap. A translator converts once, because its content leaves with the
 * result.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"

#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "h/vrl_switch_sys.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/dev_die.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/nuv_tokenizer.h"

namespace {

// Stands before a token of the DQS group's name to make an IO group's name, and is cut off again
// for the way back.
constexpr std::string_view IO_GROUP_PREFIX = "io_";
constexpr std::string_view X4_DFM_NAMES[DQS_X4_GROUP_COUNT] = {"x2", "x4", "x5", "x7"};
constexpr std::string_view GROUP_LINE = "//----------------BCM for DQS Group : ";

// Closes the shared dump file on every way out of convert(), an exception included, so that the
// next conversion does not find it open.
struct DUMP_FILE_CLOSER {
    ~DUMP_FILE_CLOSER() { VRL_DQS_LEVEL::s_fp.close(); }
};

}  // namespace

// The content is owned here until convert() releases it; set_bcm_content() gets a plain pointer to
// it. The constructor also resets the static state, so creating a translator closes a dump that
// another one still has open.
VRL_TRANSLATOR_JW_IOREGDQS::VRL_TRANSLATOR_JW_IOREGDQS() : m_owned_content(std::make_unique<VRL_BCM_CONTENT>()) {
    auto physical_atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(m_family == DEV_FAMILY_DIZIROR
                                                                         ? "diziror_bcm_ir_ioregdqs16_y5_generic"
                                                                         : "jowellv_bcm_ir_ioregdqs16_generic_test"));
    VRL_CHECK(physical_atom, "m_physical_atom");
    m_owned_content->add_bcm_atom(std::move(physical_atom));
    m_owned_content->set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
    set_bcm_content(m_owned_content.get());

    s_num_parameters_set_b2b = s_num_parameters_found_b2b = 0;
    init_parameters_set_map();
    s_fp.close();
    s_do_vrl_dump = s_is_requested_dqs_dump = false;
}

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_IOREGDQS::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) {
    VRL_CHECK(atom_content, "atom_content != NULL");
    // Fails on a second call, since the first has given the content away.
    VRL_CHECK(m_owned_content, "m_bcm_content");
    m_atom_content = atom_content;
    set_atoms_initialized();
    // A missing configuration and one of another kind both end up null here and fail the same
    // check.
    m_ioregdqs_config = config ? config->as_jw_ioregdqs_config() : nullptr;
    VRL_CHECK(m_ioregdqs_config, "m_ioregdqs_config != NULL");
    set_dbcm_bundle(m_ioregdqs_config->get_dbcm_bundle());
    if (m_dbcm_bundle) {
        vrl_debug_message("IOREGDQS16 VRL Translator passed non-NULL DBCM Bundle");
    }
    init_translators();
    init_parameters_set_map();  // again, since another group may have converted in the meantime

    const DUMP_FILE_CLOSER closer;
    open_dump_file();
    to_message_dump_file("//----------------IOREGDQS16 START");
    to_message_dump_file(GROUP_LINE, m_dqs_group_name);
    configure_x16_ioereg();  // first, since the DQS side looks into the IOs
    configure_dqs();
    configure_x4_dfm();
    to_message_dump_file("//----------------IOREGDQS16 END");

    to_message_dump_file("//----------------IOREGDQS16 START PORTS");
    to_message_dump_file(GROUP_LINE, m_dqs_group_name);
    // Ports wait until the parameters of the whole group are set, because the port mappers read
    // settings back, some of them from other levels.
    configure_x16_ioereg_ports();
    configure_dqs_ports();
    to_message_dump_file("//----------------IOREGDQS16 END PORTS");

    dump_info();
    // The caller must take ownership of the returned content; from here on nothing in this object
    // frees it.
    return m_owned_content.release();
}

// The pointers lead into the translators held by m_x4_translators, so they are good only while
// this object lives. The levels on the DQS side use the list to look at the atoms of the IOs.
std::vector<const VRL_TRANSLATOR_JW_IOEREG*> VRL_TRANSLATOR_JW_IOREGDQS::get_ioereg_translators() const {
    std::vector<const VRL_TRANSLATOR_JW_IOEREG*> ioeregs;
    for (const auto& [io_group_name, x4] : m_x4_translators) {
        for (const auto& [io_name, x1] : *x4.get_x1_translator_map()) {
            ioeregs.push_back(x1.get_ioereg_translator());
        }
    }
    return ioeregs;
}

// The first atom, whichever side it is on, tells the group's name, and the name tells its four IO groups.
void VRL_TRANSLATOR_JW_IOREGDQS::init_translators() {
    link_child(m_dqs_translator, "x0");
    for (CDB_ATOM_NODE* atom : m_atom_content->m_atoms) {
        const int gid = get_top_gid(atom);
        const DEV_ELEMENT_ENUM element_enum = get_element(gid);
        VRL_ASSERT(element_enum != DEV_ELEMENT_INVALID);
        const bool is_io = element_enum == DEV_ELEMENT_IO;
        VRL_CHECK(is_io || element_enum == DEV_ELEMENT_DQS_GROUP, "Wrong atoms recieved by ioregdqs16 translator");

        const std::string icd_name = m_dev_die_info->get_location_name(gid, DEV_NAME_ICD);
        // Runs until the name is known, in practice for the first atom. It has to come before the
        // atom is handed out, because get_or_place_x4() asserts that the IO group is already in
        // the name table. If no group name was found, the check in
        // init_x4_group_to_bcm_hier_names() fails.
        if (m_dqs_group_name.empty()) {
            if (is_io) {
                init_dqs_group_name(gid);
            } else {
                m_dqs_group_name = icd_name;
            }
            init_x4_group_to_bcm_hier_names();
        }
        if (is_io) {
            get_or_place_x4(icd_name).add_atom(atom);
        } else {
            m_dqs_translator.add_atom(atom);
        }
    }

    // IO groups without an atom are placed too, so that the block has its four x4 translators even
    // when the design uses only one of them.
    for (const auto& [io_group_name, hier_name] : m_io_group_to_bcm_hier_name) {
        get_or_place_x4(io_group_name);
    }
    VRL_ASSERT(m_x4_translators.size() == 4);
    m_dqs_translator.set_dqs_group_name(m_dqs_group_name);
    for (int index = 0; index < DQS_X4_GROUP_COUNT; ++index) {
        place_child(m_x4_dfm_translators[index], X4_DFM_NAMES[index]);
    }
}

// Searches the device's DQS groups for the one whose name contains the IO group's token. For the
// IO name "io_g1" the token is "g1", which matches "ioregdqs_g1_g2_g3_g4". The std::min keeps
// substr() from throwing on a name shorter than the prefix. Without a match the group name stays
// empty.
void VRL_TRANSLATOR_JW_IOREGDQS::init_dqs_group_name(int io_gid) {
    const std::string io_name = m_dev_die_info->get_location_name(io_gid, DEV_NAME_ICD);
    const std::string token = io_name.substr(std::min(io_name.size(), IO_GROUP_PREFIX.size()));
    const int group_count = m_place_info->get_num_element(DEV_ELEMENT_DQS_GROUP);
    for (int index = 0; index < group_count; ++index) {
        const int dqs_logic_gid = m_place_info->get_global_id(DEV_ELEMENT_DQS_GROUP, index);
        VRL_ASSERT(dqs_logic_gid != DEV_ILLEGAL_GLOBAL_ID);
        const std::string& name = m_dev_die_info->get_element_desc(dqs_logic_gid)->icd_name;
        // Whole tokens count, or "g1" would find the group of "g10". The plain search only saves time.
        if (name.find(token) != std::string::npos && NUV_TOKENIZER(name, '_').contains(token)) {
            m_dqs_group_name = name;
            return;
        }
    }
}

// Position in the name decides the place in the block. From "ioregdqs_g1_g2_g3_g4", "io_g1" gets
// VRL_X4_BCM_NAMES[0] and "io_g4" gets VRL_X4_BCM_NAMES[3]. A fifth token fails the check. A
// repeated token would overwrite its own entry and leave fewer than four, which the assertion in
// init_translators() catches.
void VRL_TRANSLATOR_JW_IOREGDQS::init_x4_group_to_bcm_hier_names() {
    VRL_CHECK(!m_dqs_group_name.empty(), "m_dqs_group_name != \"\"");
    int place = 0;
    for (const std::string_view token : NUV_TOKENIZER(m_dqs_group_name, '_')) {
        if (token != "ioregdqs") {
            VRL_CHECK(place < DQS_X4_GROUP_COUNT, "m_x4_translators.size() == 4");
            m_io_group_to_bcm_hier_name[std::string(IO_GROUP_PREFIX).append(token)] = VRL_X4_BCM_NAMES[place++];
        }
    }
}

// For an unknown group the result is false, the location is VRL_X4_LOCATION_NONE and bcm_hier_name
// keeps what the caller put in it.
bool VRL_TRANSLATOR_JW_IOREGDQS::get_x4_bcm_hier_name(const std::string& io_group_icd_name, std::string& bcm_hier_name,
                                                      e_VRL_X4_LOCATION& x4_location) const {
    x4_location = VRL_X4_LOCATION_NONE;
    const auto entry = m_io_group_to_bcm_hier_name.find(io_group_icd_name);
    if (entry == m_io_group_to_bcm_hier_name.end()) {
        return false;
    }
    bcm_hier_name = entry->second;
    x4_location = vrl_find_x4_location(bcm_hier_name);
    return true;
}

VRL_TRANSLATOR_JW_X4_IOEREG& VRL_TRANSLATOR_JW_IOREGDQS::get_or_place_x4(const std::string& io_group_icd_name) {
    // The lookup creates an empty translator for a new name. is_initialized() tells such an entry
    // from one already linked, so names and place are set just once per IO group.
    VRL_TRANSLATOR_JW_X4_IOEREG& x4 = m_x4_translators[io_group_icd_name];
    if (!x4.is_initialized()) {
        std::string bcm_hier_name;
        e_VRL_X4_LOCATION x4_location = VRL_X4_LOCATION_NONE;
        VRL_ASSERT(get_x4_bcm_hier_name(io_group_icd_name, bcm_hier_name, x4_location));
        x4.set_io_group_name(io_group_icd_name);
        x4.set_x4_location(x4_location);
        link_child(x4, bcm_hier_name);
    }
    return x4;
}

// A value counts only where the flag is set, so the old texts may stay and keep their room.
void VRL_TRANSLATOR_JW_IOREGDQS::init_parameters_set_map() const {
    const int count = m_ioregdqs_bcm_def->get_param_definitions()->get_num_params();
    s_attribute_set_table.assign(count, false);
    // Only the flags are cleared. Both tables are indexed by the parameter's index in the block's
    // definition, so they need one entry per parameter.
    s_attribute_setting_table.resize(count);
    s_num_parameters_set = 0;
}

// A file that cannot be opened stops the conversion at its first line, with the file's name and the reason.
void VRL_TRANSLATOR_JW_IOREGDQS::open_dump_file() const {
    // The general switch is needed for any dump; the group's own switch only chooses the file.
    // With both on, the attributes file is written afresh. With the general one alone, the group
    // is appended to a dump that collects one group after another. The group's switch alone opens
    // nothing.
    s_do_vrl_dump = cfg_is_on(VRL_SWITCH_DUMP_DQS_GROUPS, false);
    s_is_requested_dqs_dump = cfg_is_on(std::string(VRL_SWITCH_DUMP_PREFIX) + m_dqs_group_name, false);
    if (s_do_vrl_dump && s_is_requested_dqs_dump) {
        s_fp.open("vrl_ioregdqs16_attributes.v", "w");
    } else if (s_do_vrl_dump) {
        s_fp.open("vrl_ioregdqs16.dump", "a");
    }
}

void VRL_TRANSLATOR_JW_IOREGDQS::configure_x16_ioereg() {
    for (auto& [name, x4] : m_x4_translators) {
        x4.configure();
    }
}

void VRL_TRANSLATOR_JW_IOREGDQS::configure_x16_ioereg_ports() {
    for (auto& [name, x4] : m_x4_translators) {
        x4.configure_ports();
    }
}

void VRL_TRANSLATOR_JW_IOREGDQS::configure_x4_dfm() {
    for (VRL_TRANSLATOR_JW_X4_DFM& x4_dfm : m_x4_dfm_translators) {
        x4_dfm.configure();
    }
}

void VRL_TRANSLATOR_JW_IOREGDQS::dump_info() const {
    // Reads the counter and sets it back to zero in one step, whether or not a dump was asked for.
    const unsigned set_count = std::exchange(s_num_parameters_set, 0);
    if (s_do_vrl_dump) {
        to_message_dump_file(fmt::format("// VRL IOREGDQS: {} out of {} parameters set in an IOREGDQS16 BCM", set_count,
                                         m_ioregdqs_bcm_def->get_param_definitions()->get_num_params()));
    }
    dump_hierarchical_attributes_set_table();
    to_message_dump_file("\n\n\n\n\n");
}

// Lists the parameters of the block in the order of their definition, as "// name : Yes" where one
// was set and "No" where it was not. It reads the static flags, so it must run before another
// conversion clears them.
void VRL_TRANSLATOR_JW_IOREGDQS::dump_attributes_set_table() const {
    if (!s_do_vrl_dump) {
        return;
    }
    constexpr int RULE_LENGTH = 46;
    to_message_dump_file(fmt::format("//{0}ATTRIBUTES SET TABLE{0}//", std::string(RULE_LENGTH, '-')));
    for (const WYS_GENERIC_PARAM* param : *m_ioregdqs_bcm_def->get_param_definitions()) {
        to_message_dump_file(
            fmt::format("// {} : {}", param->get_name(), s_attribute_set_table[param->get_index()] ? "Yes" : "No"));
    }
}
