#include "db/vrl/lutram/vrl_translator_jw_lutram.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_LUTRAM::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    return vrl_convert_lutram(*m_param_translator, atom_content, arg_config).release();
}
