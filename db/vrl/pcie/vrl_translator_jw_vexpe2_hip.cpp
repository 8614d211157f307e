/*
 * Translates by walking the parameter list of the new physical atom's definition and fetching each
 * value from the logical atom. Each parameter name is resolved twice, to an accessor on the
 * physical side and to an attribute on the logical side, and its kind decides how the value is
 * carried over. The finished atom is handed to a new content object, which goes to the caller.
 */
#include "db/vrl/pcie/vrl_translator_jw_vexpe2_hip.h"

#include <algorithm>

#include "platform/catalog/astr.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/netlist/cga_interface.h"

namespace {

constexpr std::string_view BCM_TYPE = "jowellv_bcm_hd_vexpe2_hip_top";
// These are passed over by the copy, so they keep the values that the atom was created with.
constexpr std::string_view SKIPPED_PARAMS[] = {"rx_ptr0_nonposted_dpram_max", "retry_buffer_last_active_address"};

// Builds the logical attribute's name: a parameter "lane_mask" would become
// "HD_VEXPE2_HIP_TOP_LANE_MASK".
std::string get_attribute_name(const std::string& param_name) {
    return gen_toupper("HD_VEXPE2_HIP_TOP_" + param_name);
}

// The name must resolve on both sides before anything is read. The bits are then copied as they
// are, with no conversion.
void copy_bitvec_param(const std::string& name, const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) {
    const DYN_ENUM target_param = wys_find_accessor(CGA_KIND_BITVEC, name);
    VRL_ASSERT(target_param.is_valid());
    const CGA_BITVEC_DATA_ENUM bitvec_enum_type = astr_get_cga_bitvec_data_enum_by_string(get_attribute_name(name));
    VRL_ASSERT(bitvec_enum_type != CGA_BITVEC_DATA_INVALID);

    NUV_BOOL_VECTOR bits;
    VRL_CHECK(cga_current_interface()->get_bitvec_data(logical_atom, bitvec_enum_type, &bits), "success");
    VRL_CHECK(physical_atom->set_bitvec_data(target_param, bits), "success");
}

void copy_enum_param(const std::string& name, const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) {
    const DYN_ENUM target_param = wys_find_accessor(CGA_KIND_ENUM, name);
    VRL_ASSERT(target_param.is_valid());
    const CGA_ENUM_DATA_ENUM cga_enum_type = astr_get_cga_enum_data_enum_by_string(get_attribute_name(name));
    VRL_ASSERT(cga_enum_type != CGA_ENUM_DATA_INVALID);

    // The two atoms number their values apart, so the value goes by name, within the type of the present one.
    DYN_ENUM present_value;
    // This value is read only to learn its enum type, which the target value below needs; the
    // value itself is overwritten.
    VRL_CHECK(physical_atom->get_enum_data(target_param, &present_value), "success");
    NUV_ENUM_BASE logical_value;
    VRL_CHECK(cga_current_interface()->get_enum_data(logical_atom, cga_enum_type, &logical_value), "success");
    std::string value_name;
    // Turns the logical number into its name, the one thing the two enum types have in common.
    astr_get_enum_data_debug_string(cga_enum_type, logical_value.get_int_value(), &value_name);

    // If the physical type has no value of this name, the result is invalid and the assertion
    // stops the copy.
    const DYN_ENUM target_enum_val(present_value.get_enum_type()->get_name(), value_name);
    VRL_ASSERT(target_enum_val.is_valid());
    VRL_CHECK(physical_atom->set_enum_data(target_param, target_enum_val), "success");
}

void copy_params_from_logical_atom_physical_atom(const WYS_GENERIC_DEFINITION& definition,
                                                 const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom,
                                                 std::span<const std::string_view> skipped_names) {
    // The physical definition drives the loop, so a parameter added there needs a matching logical
    // attribute or a place among the skipped names. Attributes without a parameter are not looked
    // at.
    for (const WYS_GENERIC_PARAM* param : *definition.get_param_definitions()) {
        const std::string& name = param->get_name();
        if (std::ranges::find(skipped_names, name) != skipped_names.end()) {
            continue;
        }
        switch (param->get_kind()) {
            case CGA_KIND_BITVEC: copy_bitvec_param(name, logical_atom, physical_atom); break;
            case CGA_KIND_ENUM: copy_enum_param(name, logical_atom, physical_atom); break;
            // Kinds other than bit vector and enum fail here rather than being left uncopied
            // unnoticed. A skipped name never gets this far, whatever its kind.
            default: VRL_FAIL("unsupported WYS param type");
        }
    }
}

}  // namespace

// The caller owns the returned content and, through it, the atom.
VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_VEXPE2_HIP::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    check_atom_content_vrl_config_match(atom_content, arg_config);

    // No atom is made for a type without a definition.
    std::unique_ptr<CDB_ATOM_GENERIC> bcm_atom_generic = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(BCM_TYPE));
    VRL_ASSERT(bcm_atom_generic);
    // The logical block must consist of a single atom, which is the source of every value.
    copy_params_from_logical_atom_physical_atom(bcm_atom_generic->get_definition(), vrl_get_only_atom(atom_content),
                                                bcm_atom_generic.get(), SKIPPED_PARAMS);

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    bcm_content->add_bcm_atom(std::move(bcm_atom_generic));
    // Until this release the unique pointers free the atom and the content if a step throws.
    return bcm_content.release();
}
