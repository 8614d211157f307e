/*
 * Turns a PHY atom and a controller atom into one physical atom. convert hands each to its own
 * translator, takes the merged atom's type from the traits or from the site, and has merge copy
 * the children's parameters under prefixed names and map the logical ports straight to the merged
 * atom. The port tables are filled in the constructor and only read afterwards. s_fp is shared
 * state: PARAMETER_DUMP sets it around merge, and copy_child_params writes to it if it is not
 * null.
 */
#include "db/vrl/memory/vrl_translator_hmcphyint.h"

#include <algorithm>

#include <fmt/format.h>

#include "db/vrl/memory/vrl_translator_hmc.h"
#include "db/vrl/memory/vrl_translator_mem_phy.h"
#include "h/vrl_switch_sys.h"
#include "platform/device/dev_device.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/fio.h"
#include "platform/runtime/gen_profile.h"

// What differs between the families. A translator keeps only a pointer to it, so an instance has
// to outlive the translators built on it.
struct VRL_HMCPHYINT_TRAITS {
    struct CHILD {
        VRL_BCM_CONTENT* (*convert)(CDB_ATOM_NODE* atom, VRL_CONFIG* config);
        const char* param_prefix;
    };

    VRL_MEMORY_FAMILY family;
    const char* initialize_bin;
    const char* convert_bin;
    const char* bcm_type;  // null where the type, and the name of the dump, follow the site
    CHILD mem_phy;
    CHILD hmc;
};

namespace {

// Wraps the atom in a content of its own, since the PHY translator accepts exactly one atom. The
// translator is built anew for each call, and the caller owns the returned pointer.
template <typename TRANSLATOR>
VRL_BCM_CONTENT* convert_alone(CDB_ATOM_NODE* atom, VRL_CONFIG* config) {
    VRL_ATOM_CONTENT content;
    content.m_atoms.push_back(atom);
    return TRANSLATOR().convert(&content, config);
}

constexpr VRL_HMCPHYINT_TRAITS JW_TRAITS{
    .family = VRL_MEMORY_FAMILY::JW,
    .initialize_bin = "JowellV VRL HMCPHYINT <Initialize>",
    .convert_bin = "JowellV VRL HMCPHYINT <Convert>",
    .bcm_type = nullptr,
    .mem_phy = {convert_alone<VRL_TRANSLATOR_JW_MEM_PHY>, "hp_hmc_hardphy_wrapper_inst__ir_mem_phy_32_inst__"},
    .hmc = {convert_alone<VRL_TRANSLATOR_JW_HMC>, "hp_hmc_hardphy_wrapper_inst__hm_hmc_32_inst__"},
};

constexpr VRL_HMCPHYINT_TRAITS YR_TRAITS{
    .family = VRL_MEMORY_FAMILY::YR,
    .initialize_bin = "DIZIROR VRL HMCPHYINT <Initialize>",
    .convert_bin = "YR VRL HMCPHYINT <Convert>",
    .bcm_type = "diziror_bcm_hp_40_hmcphy_int_t",
    .mem_phy = {convert_alone<VRL_TRANSLATOR_YR_MEM_PHY>, "hp_hmc_hardphy_wrapper_y5_inst__ir_mem_phy_32_inst__"},
    .hmc = {convert_alone<VRL_TRANSLATOR_YR_HMC>, "hp_hmc_hardphy_wrapper_y5_inst__hm_hmc_32_inst__"},
};

}  // namespace

// JW has a left and a right block. A name with the marks of both is a left one's.
const char* vrl_find_jw_hmcphy_type(std::string_view site_name) {
    // The marks may stand anywhere in the name, while HPS_HMC_r has to be the whole name. The left
    // marks are tested first, so a name with both b0 and t1 yields the vl type.
    const auto contains = [&](const char* mark) { return site_name.find(mark) != std::string_view::npos; };
    if (contains("b0") || contains("t0")) {
        return "jowellv_bcm_hp_m6038_hmcphy_int_vl";
    }
    if (contains("b1") || contains("t1") || site_name == "HPS_HMC_r") {
        return "jowellv_bcm_hp_m6038_hmcphy_int_vr";
    }
    return nullptr;
}

namespace {

// Turns the null of an unknown site into a failed check. The view refers to a string literal, so
// it stays valid when the caller reassigns its name.
std::string_view get_type_of_site(const std::string& name) {
    const char* type = vrl_find_jw_hmcphy_type(name);
    VRL_CHECK(type, "Unrecognized GID: " + name);
    return type;
}

// Keeps s_fp open to the end of the scope, if the switch of that name asks for the dump. One that cannot be opened
// stops the conversion, with the file's name and the reason.
class PARAMETER_DUMP {
public:
    // The switch is looked up with the name as given, before the slashes are replaced in this
    // copy: a site a/b is asked for as a/b but written to a_b_attributes.v.
    explicit PARAMETER_DUMP(std::string name) {
        if (cfg_is_on(std::string(VRL_SWITCH_DUMP_PREFIX) + name, false)) {
            std::ranges::replace(name, '/', '_');  // a site's name must not choose the folder
            m_file.open(name + "_attributes.v", "w");
            VRL_CHECK(m_file, m_file.describe_open_failure());
        }
        // Points to a member of this object, so the object must stay in place while s_fp is in
        // use. With the switch off, s_fp becomes null.
        VRL_TRANSLATOR_HMCPHYINT::s_fp = m_file ? &m_file : nullptr;
    }
    // Runs before m_file is destroyed, so s_fp is not left pointing to it.
    ~PARAMETER_DUMP() { VRL_TRANSLATOR_HMCPHYINT::s_fp = nullptr; }

private:
    FIO_DUMP_FILE m_file;
};

// Both atoms have to hold the parameter under the same kind. The last branch treats every kind not
// named before it as unsigned; copy_child_params keeps CGA_KIND_INT away from it.
void copy_value(CGA_KIND kind, const CDB_ATOM_GENERIC* source_physical_atom, DYN_ENUM source_param,
                CDB_ATOM_GENERIC* target_physical_atom, DYN_ENUM target_param) {
    VRL_ASSERT(source_param.is_valid());
    VRL_ASSERT(target_param.is_valid());
    if (kind == CGA_KIND_BITVEC) {
        NUV_BOOL_VECTOR bitvec_val;
        VRL_ASSERT(source_physical_atom->get_bitvec_data(source_param, &bitvec_val));
        VRL_ASSERT(target_physical_atom->set_bitvec_data(target_param, bitvec_val));
    } else if (kind == CGA_KIND_ENUM) {
        DYN_ENUM enum_val;
        VRL_ASSERT(source_physical_atom->get_enum_data(source_param, &enum_val));
        VRL_ASSERT(target_physical_atom->set_enum_data(target_param, enum_val));
    } else if (kind == CGA_KIND_BOOL) {
        bool bool_val = false;
        VRL_ASSERT(source_physical_atom->get_bool_data(source_param, &bool_val));
        VRL_ASSERT(target_physical_atom->set_bool_data(target_param, bool_val));
    } else {
        unsigned uint_val = 0;
        VRL_ASSERT(source_physical_atom->get_uint_data(source_param, &uint_val));
        VRL_ASSERT(target_physical_atom->set_uint_data(target_param, uint_val));
    }
}

// The right side of a defparam statement.
std::string describe_value(const CDB_ATOM_GENERIC& atom, const CGA_SETTING& setting) {
    const std::string text = atom.get_setting_text(setting);
    // A bit vector becomes a sized binary literal, so the text 0101 gives 4'b0101; with its length
    // in front. A kind without a case leaves the right side empty.
    switch (setting.key.kind) {
        case CGA_KIND_BITVEC: return fmt::format("{}'b{};", text.size(), text);
        case CGA_KIND_ENUM: return fmt::format("\"{}\";", text);
        case CGA_KIND_BOOL:
        case CGA_KIND_UINT: return text + ";";
        default: return {};
    }
}

void check_has_port(const CDB_ATOM_GENERIC* physical_atom, DB_INPUT_PORT_TYPE, const WYS_PORT_NAME& bcm_port_name) {
    VRL_ASSERT(physical_atom->implements_input_port(bcm_port_name));
}

void check_has_port(const CDB_ATOM_GENERIC* physical_atom, DB_OUTPUT_PORT_TYPE, const WYS_PORT_NAME& bcm_port_name) {
    VRL_ASSERT(physical_atom->implements_output_port(bcm_port_name));
}

// One body serves both directions, because the port's type selects the check_has_port overload.
// The port is checked on both atoms before a bit is mapped.
template <typename PORT>
void map_ports(const VRL_INTERFACE_PORT_TABLE<PORT>& table, const CDB_ATOM_NODE* logical_atom,
               const CDB_ATOM_GENERIC* physical_atom, VRL_MAPPING_DATA* port_mapping) {
    const VRL_MEMORY_PORT_MAPPER mapper(logical_atom, physical_atom, port_mapping);
    for (const auto& [logical_port_name, bits] : table) {
        VRL_ASSERT(logical_atom->implements(logical_port_name));
        for (const auto& [bit, target] : bits) {
            check_has_port(physical_atom, logical_port_name, WYS_PORT_NAME(target.m_first));
            mapper.map_bit(logical_port_name, bit, target.m_first, target.m_second);
        }
    }
}

}  // namespace

// The logical atoms are borrowed and serve the port mapping; the contents are owned and supply the
// parameters. A content still null after the loop means that this child was missing.
struct VRL_TRANSLATOR_HMCPHYINT::CHILDREN {
    const CDB_ATOM_NODE* mem_phy_logical_atom = nullptr;
    const CDB_ATOM_NODE* hmc_logical_atom = nullptr;
    std::unique_ptr<VRL_BCM_CONTENT> mem_phy_bcm;
    std::unique_ptr<VRL_BCM_CONTENT> hmc_bcm;
};

FIO_DUMP_FILE* VRL_TRANSLATOR_HMCPHYINT::s_fp = nullptr;

VRL_TRANSLATOR_JW_HMCPHYINT::VRL_TRANSLATOR_JW_HMCPHYINT() : VRL_TRANSLATOR_HMCPHYINT(JW_TRAITS) {}

VRL_TRANSLATOR_YR_HMCPHYINT::VRL_TRANSLATOR_YR_HMCPHYINT() : VRL_TRANSLATOR_HMCPHYINT(YR_TRAITS) {}

VRL_TRANSLATOR_HMCPHYINT::VRL_TRANSLATOR_HMCPHYINT(const VRL_HMCPHYINT_TRAITS& traits) : m_traits(&traits) {
    const GEN_PROFILER profiler("VRL", traits.initialize_bin);
    const DEV_DEVICE* device = vrl_get_current_device();
    m_die_info = device->get_die_info();
    init_port_mappings();
}

void VRL_TRANSLATOR_HMCPHYINT::init_port_mappings() {
    init_mem_phy_port_mappings();
    init_hmc_port_mappings();
}

void VRL_TRANSLATOR_HMCPHYINT::init_mem_phy_port_mappings() {
    vrl_fill_mem_phy_port_tables(m_traits->family, m_mem_phy_in_port_mappings, m_mem_phy_out_port_mappings);
}

void VRL_TRANSLATOR_HMCPHYINT::init_hmc_port_mappings() {
    vrl_fill_hmc_port_tables(m_traits->family, m_hmc_in_port_mappings, m_hmc_out_port_mappings);
}

// The caller owns the result. A count of two does not prove one atom of each kind: with two PHY
// atoms the second would replace the first, hmc_bcm would stay null, and the check before the
// merge would fail.
VRL_BCM_CONTENT* VRL_TRANSLATOR_HMCPHYINT::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) {
    const GEN_PROFILER profiler("VRL", m_traits->convert_bin);
    VRL_ASSERT(atom_content);
    const std::list<CDB_ATOM_NODE*>& atoms = atom_content->m_atoms;
    VRL_ASSERT(atoms.size() == 2);

    CHILDREN children;
    std::unique_ptr<VRL_BCM_CONTENT> result;
    std::string dump_name(VRL_DUMP_NAME_HMCPHY);
    if (m_traits->bcm_type) {
        get_parent_gid(atoms.front());  // only to see that the block is placed
        result = vrl_make_memory_content(m_traits->bcm_type);
        for (CDB_ATOM_NODE* atom : atoms) {
            convert_child(atom, config, children);
        }
    } else {
        // Both atoms have to agree on the type. The view is empty on the first pass, so any known
        // type is accepted; on the second, sites marked b0 and t0 agree on vl, while b0 and b1
        // fail. The dump takes the last atom's site name.
        std::string_view bcm_type_str;
        for (CDB_ATOM_NODE* atom : atoms) {
            convert_child(atom, config, children);
            dump_name = m_die_info->get_location_name(get_parent_gid(atom), DEV_NAME_ICD);
            const std::string_view type = get_type_of_site(dump_name);
            VRL_CHECK(bcm_type_str.empty() || bcm_type_str == type, fmt::format("bcm_type_str == \"{}\"", type));
            bcm_type_str = type;
        }
        result = vrl_make_memory_content(bcm_type_str);
    }
    VRL_CHECK(children.mem_phy_bcm, "mem_phy_bcm");
    VRL_CHECK(children.hmc_bcm, "hmc_bcm");

    // Has to be a named object that lives past the merge, because its destructor clears s_fp and
    // the dump is written during the merge.
    const PARAMETER_DUMP dump(dump_name);
    merge(children, *result);
    return result.release();
}

// The site that matters is one level above the atom's own location. An atom without a location, or
// a location without a parent, fails an assertion.
int VRL_TRANSLATOR_HMCPHYINT::get_parent_gid(const CDB_ATOM_NODE* atom) const {
    const int gid = atom->get_location_index();
    VRL_ASSERT(gid != DEV_ILLEGAL_GLOBAL_ID);
    const int parent_gid = m_die_info->get_dygr_die_info()->get_place_info()->get_hierarchy_info()->get_parent(gid);
    VRL_ASSERT(parent_gid != DEV_ILLEGAL_GLOBAL_ID);
    return parent_gid;
}

void VRL_TRANSLATOR_HMCPHYINT::convert_child(CDB_ATOM_NODE* atom, VRL_CONFIG* config, CHILDREN& children) const {
    if (atom->is_mem_phy()) {
        children.mem_phy_logical_atom = atom;
        children.mem_phy_bcm.reset(m_traits->mem_phy.convert(atom, config));
    } else {
        VRL_CHECK(atom->is_hmc(), "Unexpected atom type encoutered!");
        children.hmc_logical_atom = atom;
        children.hmc_bcm.reset(m_traits->hmc.convert(atom, config));
    }
}

// Only the children's parameters are kept. Their own port mappings end with them.
void VRL_TRANSLATOR_HMCPHYINT::merge(const CHILDREN& children, const VRL_BCM_CONTENT& result) const {
    CDB_ATOM_GENERIC* physical_atom = result.get_bcm_atom()->as_generic();
    const CDB_ATOM_GENERIC* mem_phy = children.mem_phy_bcm->get_bcm_atom()->as_generic();
    const CDB_ATOM_GENERIC* hmc = children.hmc_bcm->get_bcm_atom()->as_generic();
    copy_child_params(&mem_phy->get_definition(), m_traits->mem_phy.param_prefix, mem_phy, physical_atom);
    copy_child_params(&hmc->get_definition(), m_traits->hmc.param_prefix, hmc, physical_atom);

    // Ports are mapped from the logical atoms, so the merged mapping does not depend on the
    // children's contents, which are freed when convert returns.
    map_ports(m_mem_phy_in_port_mappings, children.mem_phy_logical_atom, physical_atom, result.m_mapping_data);
    map_ports(m_mem_phy_out_port_mappings, children.mem_phy_logical_atom, physical_atom, result.m_mapping_data);
    map_ports(m_hmc_in_port_mappings, children.hmc_logical_atom, physical_atom, result.m_mapping_data);
    map_ports(m_hmc_out_port_mappings, children.hmc_logical_atom, physical_atom, result.m_mapping_data);
}

void VRL_TRANSLATOR_HMCPHYINT::copy_child_params(const WYS_GENERIC_DEFINITION* child_definition,
                                                 const std::string& prefix,
                                                 const CDB_ATOM_GENERIC* source_physical_atom,
                                                 CDB_ATOM_GENERIC* target_physical_atom) {
    // Accessors take the prefix in upper case, while the dump keeps it as written. For the JW PHY,
    // an accessor named FOO becomes HP_HMC_HARDPHY_WRAPPER_INST__IR_MEM_PHY_32_INST__FOO.
    const std::string accessor_prefix = gen_toupper(prefix);
    for (const WYS_GENERIC_PARAM* param : *child_definition->get_param_definitions()) {
        const CGA_KIND kind = param->get_kind();
        // Integer parameters are not carried over; copy_value has no branch of its own for them.
        if (kind != CGA_KIND_INT) {
            const DYN_ENUM source_param = param->get_accessor();
            const DYN_ENUM target_param(wys_get_accessor_type_name(kind), accessor_prefix + source_param.get_name());
            copy_value(kind, source_physical_atom, source_param, target_physical_atom, target_param);
        }
    }
    if (s_fp) {  // each parameter has just been read, so it has a setting
        // merge calls this for the PHY and then for the controller, so one file holds both lists
        // in that order.
        for (const CGA_SETTING& setting : source_physical_atom->get_settings(CDB_SETTINGS::WRITTEN_OR_DEFAULT)) {
            s_fp->write(fmt::format("defparam hmcphyint_bcm_inst.{}{} = {}\n", prefix,
                                    source_physical_atom->get_setting_name(setting.key),
                                    describe_value(*source_physical_atom, setting)));
        }
    }
}
