/*
 * Copies a block's atom pointers behind those already in the content; the result depends on this
 * block alone.
 */
#include "platform/config/vrl_config.h"

#include "h/vrl_bcm_sys.h"

bool VRL_CONFIG::fill_atom_content(VRL_ATOM_CONTENT* content) const {
    content->m_atoms.insert(content->m_atoms.end(), m_block.atoms.begin(), m_block.atoms.end());
    return !m_block.atoms.empty();
}
