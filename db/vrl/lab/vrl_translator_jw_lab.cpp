/*
 * Turns the configuration of one JW logic-array block into a single generic atom.
 * VRL_TRANSLATOR_JW_LAB::convert creates the content and the atom, then runs the passes in a fixed
 * order: the LCB, the arithmetic parameters, the configured ALEs with their ports, and last the
 * tie-off of constants. The LCB and ALM translators hold nothing but the trace stream, so their
 * results go into the atom, the content and the mapping data passed to them. The first pass that
 * returns false ends the work, and the partly filled content is freed.
 */
#include "db/vrl/lab/vrl_translator_jw_lab.h"

#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_lab_ale_ports.h"
#include "db/vrl/lab/vrl_lab_arithmetic_param.h"
#include "db/vrl/lab/vrl_lab_conditions.h"
#include "platform/netlist/cut_lcell_util.h"

namespace {

// The name is a template: resolve(ale) supplies the number for $ale, so one name serves the whole
// block.
const VRL_ATTRIBUTE_NAME LUT_MASK = "CGA_BITVEC_DATA_ENUM::XALE$ale__XLUT__LUT_MASK";

// A mask recorded in the ALE's configuration wins, even a mask of zero, since the test is for its
// presence and not its value. Otherwise the mask is worked out from the atoms in the ALE's
// fragments.
uint64_t get_assembler_lutmask(const VRL_CONFIG_KZ_ALE* ale_cfg, const VRL_CONFIG_KZ_LAB* lab_cfg, int ale) {
    if (ale_cfg->m_assembler_lutmask) {
        return *ale_cfg->m_assembler_lutmask;
    }
    // The two LUTs, then the four registers.
    const auto at = [&](int fragment) { return lab_cfg->get_atom_in_fragment(ale, fragment); };
    // The place in the list tells the atoms apart, so the order must stay as it is. An empty
    // fragment is passed on as null, which keeps the others in their places.
    return CUT_LCELL_UTIL::get_kazmerv_assembler_lutmask(
        {at(ALE_TOP_LUT_FRAGMENT), at(ALE_BOTTOM_LUT_FRAGMENT), at(1), at(2), at(4), at(5)});
}

void write_lut_mask(CDB_ATOM_GENERIC* bcm, int ale, uint64_t mask, const VRL_TRACE& trace) {
    const DYN_ENUM lutmask_attribute = LUT_MASK.resolve(ale);
    VRL_ASSERT(lutmask_attribute.is_valid());
    const auto bits = NUV_BOOL_VECTOR::from_number(LAB_LUT_MASK_BITS, mask);
    // The guard saves building the string of bits when nobody traces.
    if (trace.is_on()) {
        trace("LUTMASK ", bits.to_string(), "\n");
    }
    // A refused mask stops the translation here, as the function has no result by which to report
    // it.
    VRL_CHECK(bcm->set_bitvec_data(lutmask_attribute, bits), "parameter_was_legally_set");
}

void trace_port(const VRL_TRACE& trace, const VRL_LAB_MAPPED_PORT& port) {
    trace("Port ", port.entry.m_name, " oterm ", port.oterm, " iterm ", port.iterm, " logical atom ",
          port.logical.get_atom_id(), "\n");
    if (port.iterm) {
        trace("    logical input pin ", +port.logical.get_db_input_port_type(), "\n");
        trace("SOURCE NODE ", port.get_source_id(), " atom ptr ", port.get_source_node(), " source oterm ptr ",
              port.get_source(), "\n");
    }
}

// Runs last, since a tie-off may only use what everything else has left free.
bool tie_off_constants(VRL_STREAM* stream, CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                       const VRL_CONFIG_KZ_LAB* lab_cfg) {
    const VRL_CONSTANT_JIGGLER_UTILITY jiggler(stream, &vrl_jw_lab_tie_off_table);
    bool ok = true;
    for (int alm = 0; ok && alm < LAB_NUM_ALES; ++alm) {
        // An ALM is finished even after a failure, so that the trace shows all of it.
        for (int fragment = 0; fragment < KZ_CONFIG_BLOCKS_PER_ALM; ++fragment) {
            if (const CDB_ATOM_NODE* atom = lab_cfg->get_atom_in_fragment(alm, fragment)) {
                // The &= operator does not short-circuit, so the call is made even when ok is
                // already false; with && the rest of the ALM would be skipped. The last argument
                // numbers the fragments through the whole block: fragment 1 of ALM 2 is 2 *
                // KZ_CONFIG_BLOCKS_PER_ALM + 1.
                ok &= jiggler.route_functional_constant_signals_for_atom(
                    bcm, bcm_content, lab_cfg->get_config_for_lcb(), atom, alm * KZ_CONFIG_BLOCKS_PER_ALM + fragment);
            }
        }
    }
    return ok;
}

}  // namespace

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_LAB::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) {
    if (!config) {
        return nullptr;
    }
    VRL_CONFIG_KZ_LAB* lab_cfg = get_lab_config(config);
    // The smart pointer owns the content until release() at the end, so a failing return frees it.
    auto bcm_content = make_content_with_mapping_data();
    auto bcm_lab =
        CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(lab_cfg->m_is_mlab ? "jowellv_bcm_la_mlab" : "jowellv_bcm_la_lab"));
    VRL_CHECK(bcm_lab, "bcm_lab != NULL");
    VRL_MAPPING_DATA* io_mapping = bcm_content->m_mapping_data;
    // The move empties bcm_lab, so the null check has to come before it. From here on bcm is a
    // plain pointer, and the content is the owner.
    CDB_ATOM_GENERIC* bcm = bcm_content->add_bcm_atom(std::move(bcm_lab));

    VRL_STREAM_DEBUG stream(m_debug_mode);
    for (int ale = 0; m_debug_mode && ale < LAB_NUM_ALES; ++ale) {
        stream << describe_fragments(lab_cfg, ale) << "\n";
    }

    const VRL_TRANSLATOR_JW_LAB_LCB lcb(&stream);
    VRL_CONFIG_KZ_LAB_LCB* lcb_cfg = lab_cfg->get_config_for_lcb();
    // The && chain stops at the first failure, so the arithmetic pass runs only on an atom whose
    // LCB attributes were converted.
    bool ok = lcb.convert(bcm_content.get(), bcm, atom_content, lcb_cfg, lab_cfg) &&
              lcb.map_ports(io_mapping, bcm, lcb_cfg) && VRL_LAB_ARITHMETIC_PARAM(&stream).translate(bcm, lab_cfg);

    const VRL_TRANSLATOR_JW_LAB_ALM alm(&stream);
    for (int ale = 0; ok && ale < LAB_NUM_ALES; ++ale) {
        // An ALE without a configuration is skipped, which is not a failure.
        if (VRL_CONFIG_KZ_ALE* ale_cfg = lab_cfg->get_config_for_ale(ale)) {
            ok = alm.convert(bcm_content.get(), bcm, atom_content, ale_cfg, lab_cfg, ale) &&
                 alm.map_ports(io_mapping, bcm, ale_cfg, ale);
        }
    }
    // The conditional operator binds more loosely than &&, so this reads (ok && tie-off) ? release
    // : null. The tie-off is not tried after a failure.
    return ok && tie_off_constants(&stream, bcm, bcm_content.get(), lab_cfg) ? bcm_content.release() : nullptr;
}

bool VRL_TRANSLATOR_JW_LAB_ALM::convert(VRL_BCM_CONTENT* bcm_content, CDB_ATOM_GENERIC* bcm,
                                        VRL_ATOM_CONTENT* /*atom_content*/, VRL_CONFIG_KZ_ALE* ale_cfg,
                                        VRL_CONFIG_KZ_LAB* lab_cfg, int ale) const {
    VRL_GEN_CONFIG_TO_ATTRIB converter(vrl_jw_lab_alm_conversion_table.data(),
                                       std::ssize(vrl_jw_lab_alm_conversion_table), VRL_CONV_KZ_LAB_END_OF_LIST,
                                       m_stream);
    VRL_CHECK(bcm_content, "bcm_content != NULL");
    VRL_CHECK(ale_cfg, "ale_cfg != NULL");

    const VRL_TRACE trace(m_stream);
    if (trace.is_on()) {
        ale_cfg->debug_dump();
    }
    trace("ALE ", ale, "\n");
    const auto scope = trace.open_scope();

    // These facts depend on the ALE, so they are computed anew for each one and handed to the
    // converter next to the configuration.
    const VRL_LAB_INTERNAL_CONDITIONS conditions = compute_internal_conditions(ale_cfg, lab_cfg, ale);
    const bool ok = converter.convert(bcm, bcm_content, ale_cfg, conditions.data(), ale);
    write_lut_mask(bcm, ale, get_assembler_lutmask(ale_cfg, lab_cfg, ale), trace);
    return ok;
}

// The mapping itself is done by vrl_map_ale_ports and the callback only traces, so there is no
// failure to return.
bool VRL_TRANSLATOR_JW_LAB_ALM::map_ports(VRL_MAPPING_DATA* io_mapping, CDB_ATOM_GENERIC* bcm,
                                          VRL_CONFIG_KZ_ALE* ale_cfg, int ale) const {
    const VRL_TRACE trace(m_stream);
    trace("Port Mappings\n");
    const auto scope = trace.open_scope();
    vrl_map_ale_ports(io_mapping, bcm, ale_cfg, ale, [&](const VRL_LAB_MAPPED_PORT& port) {
        if (trace.is_on()) {
            trace_port(trace, port);
        }
    });
    return true;
}

bool VRL_TRANSLATOR_JW_LAB_LCB::convert(VRL_BCM_CONTENT* bcm_content, CDB_ATOM_GENERIC* bcm,
                                        VRL_ATOM_CONTENT* /*atom_content*/, VRL_CONFIG_KZ_LAB_LCB* lcb_cfg,
                                        VRL_CONFIG_KZ_LAB* /*lab_cfg*/) const {
    // No LCB row tests an internal condition or names an ALE.
    constexpr bool CONDITIONS[] = {false};
    constexpr int NO_ALE = -1;
    // C++ has no arrays of length zero, hence the single false entry; its length, 1, is the number
    // of conditions given to the converter.
    VRL_GEN_CONFIG_TO_ATTRIB converter(vrl_jw_lab_lcb_conversion_table.data(),
                                       std::ssize(vrl_jw_lab_lcb_conversion_table), std::ssize(CONDITIONS), m_stream);
    VRL_CHECK(bcm_content, "bcm_content != NULL");
    VRL_CHECK(lcb_cfg, "lcb_cfg != NULL");

    const VRL_TRACE trace(m_stream);
    trace(*lcb_cfg, "LCB", "\n");
    const auto scope = trace.open_scope();
    return converter.convert(bcm, bcm_content, lcb_cfg, CONDITIONS, NO_ALE);
}

// Returns true so that the && chain in VRL_TRANSLATOR_JW_LAB::convert goes on to the arithmetic
// pass.
bool VRL_TRANSLATOR_JW_LAB_LCB::map_ports(VRL_MAPPING_DATA* /*io_mapping*/, CDB_ATOM_GENERIC* /*bcm*/,
                                          VRL_CONFIG_KZ_LAB_LCB* /*lcb_cfg*/) const {
    const VRL_TRACE trace(m_stream);
    trace("Port Mappings\n", "{\n", "}\n");
    return true;
}
