/*
 * Holds the steps that both LAB translators share: checking the configuration's type, creating
 * content with its mapping data, and describing an ALE's fragments for the trace.
 */
#include "db/vrl/lab/vrl_translator_lab.h"

#include <fmt/format.h>

#include "db/vrl/lab/vrl_lab_ale_ports.h"

VRL_CONFIG_KZ_LAB* VRL_TRANSLATOR_LAB::get_lab_config(VRL_CONFIG* config) {
    VRL_CONFIG_KZ_LAB* lab_cfg = config->as_kz_lab_config();
    VRL_CHECK(lab_cfg, "lab_cfg != NULL");
    return lab_cfg;
}

std::unique_ptr<VRL_BCM_CONTENT> VRL_TRANSLATOR_LAB::make_content_with_mapping_data() {
    auto content = std::make_unique<VRL_BCM_CONTENT>();
    content->set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
    return content;
}

std::string VRL_TRANSLATOR_LAB::describe_fragments(const VRL_CONFIG_KZ_LAB* lab_cfg, int ale) {
    std::string text;
    for (int fragment = 0; fragment < KZ_CONFIG_BLOCKS_PER_ALM; ++fragment) {
        const CDB_ATOM_NODE* atom = lab_cfg->get_atom_in_fragment(ale, fragment);
        // Ids are right-aligned in eight columns so that the ALEs line up: 42 gives six spaces, 42
        // and a space.
        text += fmt::format("{:>8} ", atom ? fmt::to_string(atom->get_id()) : "NONE");
    }
    return text;
}
