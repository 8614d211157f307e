// A hard memory interface. Its PHY and its controller are translated apart, and then merged into one atom that holds
// the parameters of both and carries the ports of both.
#pragma once

#include "db/vrl/memory/vrl_interface_port_table.h"
#include "platform/runtime/fio.h"

class DEV_DIE_INFO;
struct VRL_HMCPHYINT_TRAITS;

// The physical type of a jowellv interface on the site of that name, a left or a right one; null for a name that is
// neither.
const char* vrl_find_jw_hmcphy_type(std::string_view site_name);

class VRL_TRANSLATOR_HMCPHYINT : public VRL_TRANSLATOR {
public:
    // The content holds one PHY and one controller, in either order.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

    // The parameter dump of the conversion in progress, or null.
    static FIO_DUMP_FILE* s_fp;

protected:
    explicit VRL_TRANSLATOR_HMCPHYINT(const VRL_HMCPHYINT_TRAITS& traits);

private:
    struct CHILDREN;

    void init_port_mappings();
    void init_mem_phy_port_mappings();
    void init_hmc_port_mappings();

    int get_parent_gid(const CDB_ATOM_NODE* atom) const;
    void convert_child(CDB_ATOM_NODE* atom, VRL_CONFIG* config, CHILDREN& children) const;
    void merge(const CHILDREN& children, const VRL_BCM_CONTENT& result) const;
    static void copy_child_params(const WYS_GENERIC_DEFINITION* child_definition, const std::string& prefix,
                                  const CDB_ATOM_GENERIC* source_physical_atom, CDB_ATOM_GENERIC* target_physical_atom);

    const VRL_HMCPHYINT_TRAITS* m_traits;
    const DEV_DIE_INFO* m_die_info = nullptr;
    VRL_INTERFACE_INPUT_TABLE m_mem_phy_in_port_mappings;
    VRL_INTERFACE_INPUT_TABLE m_hmc_in_port_mappings;
    VRL_INTERFACE_OUTPUT_TABLE m_mem_phy_out_port_mappings;
    VRL_INTERFACE_OUTPUT_TABLE m_hmc_out_port_mappings;
};

class VRL_TRANSLATOR_JW_HMCPHYINT : public VRL_TRANSLATOR_HMCPHYINT {
public:
    VRL_TRANSLATOR_JW_HMCPHYINT();
};

class VRL_TRANSLATOR_YR_HMCPHYINT : public VRL_TRANSLATOR_HMCPHYINT {
public:
    VRL_TRANSLATOR_YR_HMCPHYINT();
};
