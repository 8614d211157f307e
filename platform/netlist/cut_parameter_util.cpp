/*
 * Lists an atom's written or default settings as text, in the order in which get_settings() gives
 * them.
 */
#include "platform/netlist/cut_parameter_util.h"

std::vector<CUT_PARAMETER> CUT_PARAMETER_UTIL::get_parameter_list(const CDB_ATOM_NODE& atom) {
    std::vector<CUT_PARAMETER> parameters;
    for (const CGA_SETTING& setting : atom.get_settings(CDB_SETTINGS::WRITTEN_OR_DEFAULT)) {
        parameters.push_back({setting.key.kind, atom.get_setting_name(setting.key), atom.get_setting_text(setting)});
    }
    return parameters;
}
