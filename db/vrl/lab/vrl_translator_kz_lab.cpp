/*
 * Turns the configuration of one KZ logic-array block into a typed atom through the CGA interface.
 * The public convert applies the overrides first, then the LCB table, then the ALE table for each
 * configured ALE; both tables go through convert_attributes, which picks one rule per row and
 * writes its value. For an ALE, the walk over its ports also teaches a LUT mask mapper which line
 * feeds which logical pin, and the mask is computed only after that walk. A row without a fitting
 * rule makes the whole conversion return null, while a refused write stops it at once.
 */
#include "db/vrl/lab/vrl_translator_kz_lab.h"

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/lab/vrl_lab_ale_ports.h"
#include "db/vrl/lab/vrl_lab_conditions.h"
#include "db/vrl/lab/vrl_translator_6lut_family_lutmask.h"
#include "platform/catalog/astr.h"
#include "platform/netlist/cdb_atom_kazmerv_bcm_la_lab.h"

namespace {

using ROW = VRL_CONV_KZ_LAB_ATTRIBUTE;
using RULE = VRL_CONV_KZ_LAB_RULE;
using MAPPER = VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK;

constexpr int INDENT_STEP = 2;

// That many spaces, for the start of a line of the trace.
const char* prefix(int indent) {
    // Fifteen spaces, which is why the indent may be 0 to 15. The view is made from a literal, so
    // a terminating null follows the last space and the result can be printed with %s.
    static constexpr std::string_view SPACES = "               ";
    VRL_ASSERT(indent >= 0 && indent < 16);
    // Returns the tail of the literal and allocates nothing: an indent of 4 starts at offset 15 -
    // 4 = 11 and leaves four spaces.
    return SPACES.data() + SPACES.size() - indent;
}

// Builds the path from the ALE or LCB down through the row's sub-instances and looks up the flat
// attribute id for it. A row with two sub-instances gives a path of three steps.
CGA_ENUM_DATA_ENUM get_attribute_id(const ROW& row, B2B_SUB_INST_ENUM hierarchy_index) {
    B2B_SUB_INST_ENUM path[1 + ROW::MOST_SUB_INSTANCES] = {hierarchy_index};
    // The whole array is copied, but only the first 1 + m_num_sub_instances steps are passed on,
    // so unused entries do no harm.
    std::ranges::copy(row.m_sub_instances, path + 1);
    const CGA_ENUM_DATA_ENUM cga_attribute = b2b_get_flat_hierarchy_from_enum_attribute(
        B2B_TOP_LEVEL_KZ_LAB, std::span(path).first(1 + row.m_num_sub_instances), row.m_attribute);
    VRL_ASSERT(cga_attribute != CGA_ENUM_DATA_INVALID);
    return cga_attribute;
}

// Called once no rule of the row has fitted. It goes through the rules again and prints for each
// one what the facts say about its conditions.
void diagnose(const ROW& row, const VRL_GEN_FACTS& facts, int indent) {
    vrl_debug_message("%sAttribute %s was not found. Convert failed.", prefix(indent), row.m_debug_name);
    // The list of rules carries its own end marker, so a row's rules must finish with one.
    for (const RULE* rule = row.m_rules; !rule->is_end(); ++rule) {
        vrl_debug_message("%sChecking %s", prefix(indent), rule->m_debug_name);
        facts.explain(rule->m_conditions, [&](const std::string& line) {
            vrl_debug_message("%s%s", prefix(indent + INDENT_STEP), line.c_str());
        });
    }
}

void trace_port(const VRL_LAB_MAPPED_PORT& port, int indent) {
    // The %p conversion expects a pointer to void, so the typed pointers are converted first.
    const auto address = [](const void* object) { return object; };
    const int port_type = port.logical.get_raw_port_type();
    vrl_debug_message("%s PORT %s oterm %p iterm %p Logical Atom %d port %d", prefix(indent), port.entry.m_name.c_str(),
                      address(port.oterm), address(port.iterm), port.logical.get_atom_id(), port_type);
    // The source is asked for only where there is an iterm, that is, on an input.
    if (port.iterm) {
        vrl_debug_message("%s   logical input pin %d\n", prefix(indent), port_type);
        vrl_debug_message("%s SOURCE NODE %u PTR %p OTERM %p", prefix(indent + INDENT_STEP), port.get_source_id(),
                          address(port.get_source_node()), address(port.get_source()));
    }
}

// Tells the mapper which line carries the terminal, if it is one of the pins A to F of a LUT of this ALE.
void map_lut_pin(MAPPER& mapper, const VRL_LAB_MAPPED_PORT& port, const VRL_CONFIG_KZ_LAB* lab_cfg) {
    const DB_INPUT_PORT_TYPE type = port.iterm->get_any_usage_as();
    // The range test relies on the port types DATAA to DATAF having consecutive values; other
    // inputs do not take part in the LUT mask.
    if (type < DB_IPORT_LCELL_DATAA || type > DB_IPORT_LCELL_DATAF) {
        return;
    }
    // Position 1 is tried first, so if both LUT fragments held the same atom, the pin would be
    // recorded for position 1 alone.
    for (const int position : {1, 0}) {
        if (port.iterm->get_my_node() == lab_cfg->get_atom_in_fragment(port.entry.m_ale, ALE_LUT_FRAGMENTS[position])) {
            // The logical pin counts from DATAA, so DATAC becomes pin 2. The line is the port's
            // index in the ALE, and the two may differ, since an input can arrive on another line
            // than the one its pin is named after.
            mapper.map_logical_pin_to_leim(position,
                                           VRL_TRANSLATOR_6LUT_FAMILY_LOGICAL_PIN{type - DB_IPORT_LCELL_DATAA},
                                           VRL_TRANSLATOR_6LUT_FAMILY_LEIM{port.entry.m_port_index});
            return;
        }
    }
}

// Only a six-input LUT gives its function. The block stores the complement of the mask.
NUV_BOOL_VECTOR get_stored_lut_mask(MAPPER& mapper, const VRL_CONFIG_KZ_LAB* lab_cfg, int ale) {
    // The pins must have been mapped by now, because the physical mask depends on both the logical
    // mask and the lines that the pins came in on.
    for (int position = 0; position < MAPPER::NUM_POSITIONS; ++position) {
        const CDB_ATOM_NODE* lut = lab_cfg->get_atom_in_fragment(ale, ALE_LUT_FRAGMENTS[position]);
        // An empty fragment or another LUT mode gives the mapper no mask for that position.
        if (lut && lab_cfg->get_config_for_ale(ale)->get_ale_config_value(ALE_LUT_MODE, position) == ALE_LUT6) {
            mapper.set_logical_lutmask(position, lut->get_lut_mask());
        }
    }
    mapper.set_alm_mode(VRL_TRANSLATOR_LUTMASK_ALM_MODE_6LUT);
    // A physical mask of 0 is therefore stored as all ones.
    return NUV_BOOL_VECTOR::from_number(LAB_LUT_MASK_BITS, ~mapper.get_physical_lutmask());
}

}  // namespace

VRL_BCM_CONTENT* VRL_TRANSLATOR_KZ_LAB::convert(VRL_ATOM_CONTENT* /*atom_content*/, VRL_CONFIG* config) {
    if (!config) {
        return nullptr;
    }
    const VRL_CONFIG_KZ_LAB* lab_cfg = get_lab_config(config);
    const CGA_INTERFACE* cga_iface = cga_current_interface();
    VRL_CHECK(cga_iface, "cga_iface != NULL");
    // Owned here until release(), so a failed conversion frees the content with whatever was
    // already written.
    auto bcm_content = make_content_with_mapping_data();
    CDB_ATOM_NODE* bcm = bcm_content->add_bcm_atom(CDB_ATOM_KAZMERV_BCM_LA_LAB::create_node());

    apply_overrides(lab_cfg, bcm, cga_iface);
    for (int ale = 0; m_debug_mode && ale < LAB_NUM_ALES; ++ale) {
        vrl_debug_message("%s", describe_fragments(lab_cfg, ale).c_str());
    }
    // Once ok is false the ALE loop does not start, so a failing LCB hides any failures in the
    // ALEs.
    bool ok = convert_lcb(lab_cfg, bcm_content.get(), cga_iface);
    for (int ale = 0; ok && ale < LAB_NUM_ALES; ++ale) {
        // An ALE without a configuration counts as converted. This test also keeps convert_ale
        // from getting a null configuration, which it would dereference.
        ok = !lab_cfg->get_config_for_ale(ale) || convert_ale(lab_cfg, ale, bcm_content.get(), cga_iface);
    }
    return ok ? bcm_content.release() : nullptr;
}

// They come first, so a rule that sets the same attribute wins. They do not count as set by the translation.
void VRL_TRANSLATOR_KZ_LAB::apply_overrides(const VRL_CONFIG_KZ_LAB* lab_cfg, CDB_ATOM_NODE* bcm,
                                            const CGA_INTERFACE* cga_iface) const {
    for (int index = 0; index < lab_cfg->get_num_overrides(); ++index) {
        CGA_ENUM_DATA_ENUM attribute = CGA_ENUM_DATA_INVALID;
        int value = 0;
        lab_cfg->get_overrides(index, &attribute, &value);
        // An override that the interface refuses stops the translation, unlike a missing rule,
        // which leads to a null result.
        VRL_CHECK(cga_iface->set_enum_data(bcm, attribute, value), "cga_status");
        if (m_debug_mode) {
            vrl_debug_message("%s Attribute Override %s -> %s", prefix(0), astr_get_user_string(attribute).c_str(),
                              astr_get_enum_data_user_string(attribute, value).c_str());
        }
    }
}

bool VRL_TRANSLATOR_KZ_LAB::convert_lcb(const VRL_CONFIG_KZ_LAB* lab_cfg, VRL_BCM_CONTENT* bcm_content,
                                        const CGA_INTERFACE* cga_iface) const {
    VRL_CONFIG_KZ_LAB_LCB* lcb_cfg = lab_cfg->get_config_for_lcb();
    VRL_CHECK(lcb_cfg, "lcb_cfg != NULL");
    if (m_debug_mode) {
        vrl_debug_message("%sLCB {", prefix(0));
    }
    // The LCB has no internal conditions, hence the empty span; a rule in its table must not refer
    // to one.
    const bool ok = convert_attributes(bcm_content->get_bcm_atom(), lcb_cfg, vrl_kz_lab_lcb_conversion_table,
                                       B2B_SUB_INST_XLCB, {}, m_debug_mode, INDENT_STEP, cga_iface, bcm_content);
    if (m_debug_mode) {
        vrl_debug_message("%s>", prefix(0));
    }
    return ok;
}

// The ports and the LUT mask are done even when the attributes fail, so that the trace shows the whole ALE.
bool VRL_TRANSLATOR_KZ_LAB::convert_ale(const VRL_CONFIG_KZ_LAB* lab_cfg, int ale, VRL_BCM_CONTENT* bcm_content,
                                        const CGA_INTERFACE* cga_iface) const {
    VRL_CONFIG_KZ_ALE* ale_cfg = lab_cfg->get_config_for_ale(ale);
    CDB_ATOM_NODE* bcm = bcm_content->get_bcm_atom();
    if (m_debug_mode) {
        ale_cfg->debug_dump();
        vrl_debug_message("%sALE %d {", prefix(0), ale);
    }
    // Adding the number to XALE0 needs the ten ALE enumerators to be consecutive: ALE 3 is XALE0 +
    // 3. The result is kept for the return, after the ports and the mask.
    const bool ok = convert_attributes(
        bcm, ale_cfg, vrl_kz_lab_ale_conversion_table, B2B_SUB_INST_ENUM{B2B_SUB_INST_XALE0 + ale},
        compute_internal_conditions(ale_cfg, lab_cfg, ale), m_debug_mode, INDENT_STEP, cga_iface, bcm_content);

    if (m_debug_mode) {
        vrl_debug_message("%sPort Mappings {", prefix(INDENT_STEP));
    }
    // A fresh mapper for each ALE, so that no pin or mask is carried over from the one before.
    MAPPER mapper;
    // This walk fills both the mapping data and, through the callback, the mapper. It must stay
    // ahead of get_stored_lut_mask.
    vrl_map_ale_ports(bcm_content->m_mapping_data, bcm, ale_cfg, ale, [&](const VRL_LAB_MAPPED_PORT& port) {
        if (port.iterm) {
            map_lut_pin(mapper, port, lab_cfg);
        }
        if (m_debug_mode) {
            trace_port(port, 2 * INDENT_STEP);
        }
    });
    VRL_CHECK(
        cga_iface->set_bitvec_data(bcm, cga_get_kz_lab_lut_mask_id(ale), get_stored_lut_mask(mapper, lab_cfg, ale)),
        "cga_status");
    if (m_debug_mode) {
        vrl_debug_message("%s>", prefix(INDENT_STEP));
        vrl_debug_message("%s>", prefix(0));
    }
    return ok;
}

// Goes through the table in order and stops at the first row without a fitting rule. Attributes
// written by earlier rows stay on the atom, so after false the caller should discard it, as
// convert does.
bool VRL_TRANSLATOR_KZ_LAB::convert_attributes(CDB_ATOM_NODE* bcm, VRL_CONFIG* config, std::span<const ROW> table,
                                               B2B_SUB_INST_ENUM hierarchy_index,
                                               std::span<const bool> internal_conditions, bool debug, int indent,
                                               const CGA_INTERFACE* cga_iface, VRL_BCM_CONTENT* bcm_content) {
    const VRL_GEN_FACTS facts(config, internal_conditions,
                              "entry->m_config_value >=0 && entry->m_config_value < VRL_CONV_KZ_LAB_END_OF_LIST");
    if (debug) {
        vrl_debug_message("%sAttributes {", prefix(indent));
    }
    for (const ROW& row : table) {
        // Looked up before a rule is chosen, so even a row that ends up leaving its attribute
        // alone must name a valid one.
        const CGA_ENUM_DATA_ENUM attribute = get_attribute_id(row, hierarchy_index);
        const RULE* rule = facts.find_rule(row.m_rules);
        if (!rule) {
            if (debug) {
                diagnose(row, facts, indent + INDENT_STEP);
            }
            return false;
        }
        // With LEAVE_ALONE the row counts as matched, yet the attribute is neither written nor
        // marked. An override applied earlier then stays in force.
        if (rule->m_value != RULE::LEAVE_ALONE) {
            VRL_CHECK(cga_iface->set_enum_data(bcm, attribute, rule->m_value), "cga_status");
            // Marked only after the write has succeeded, so the record holds just what the rules
            // have set.
            vrl_mark_attribute_set_by_vrl(bcm, &bcm_content->m_attribute_was_set_by_vrl, attribute);
        }
        if (debug) {
            vrl_debug_message("%sSet Attribute %s to %s", prefix(indent + INDENT_STEP), row.m_debug_name,
                              rule->m_debug_name);
        }
    }
    if (debug) {
        vrl_debug_message("%s}", prefix(indent));
    }
    return true;
}
