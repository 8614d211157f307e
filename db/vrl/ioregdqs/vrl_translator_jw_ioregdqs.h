// The translator of one x16 DQS I/O group, and the root of its tree of levels. All parameters are set before any port
// is mapped, so that a port mapping may read any setting.
#pragma once

#include <array>
#include <memory>

#include "db/vrl/ioregdqs/vrl_translator_jw_dfm.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_x4_ioereg.h"

class VRL_TRANSLATOR_JW_IOREGDQS : public VRL_TRANSLATOR, public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IOREGDQS> {
public:
    using X4_MAP = NUV_HASH_LITE<std::string, VRL_TRANSLATOR_JW_X4_IOEREG, NUV_STL_STRING_OPS>;

    // Resets the state that the levels share, so none may be made while another converts.
    VRL_TRANSLATOR_JW_IOREGDQS();
    VRL_TRANSLATOR_JW_IOREGDQS(const VRL_TRANSLATOR_JW_IOREGDQS&) = delete;
    VRL_TRANSLATOR_JW_IOREGDQS& operator=(const VRL_TRANSLATOR_JW_IOREGDQS&) = delete;

    // Can be called once, and never gives null.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

    // By the name of the IO group.
    const X4_MAP* get_x4_translator_map() const { return &m_x4_translators; }
    // The register blocks of all sixteen IOs, in the order of the maps.
    std::vector<const VRL_TRANSLATOR_JW_IOEREG*> get_ioereg_translators() const;

    // For use from a debugger.
    void dump_attributes_set_table() const;

private:
    void init_translators();
    void init_dqs_group_name(int io_gid);
    void init_x4_group_to_bcm_hier_names();
    bool get_x4_bcm_hier_name(const std::string& io_group_icd_name, std::string& bcm_hier_name,
                              e_VRL_X4_LOCATION& x4_location) const;
    VRL_TRANSLATOR_JW_X4_IOEREG& get_or_place_x4(const std::string& io_group_icd_name);
    void init_parameters_set_map() const;
    void open_dump_file() const;

    void configure_x16_ioereg();
    void configure_dqs() { m_dqs_translator.configure(); }
    void configure_x4_dfm();
    void configure_x16_ioereg_ports();
    void configure_dqs_ports() { m_dqs_translator.configure_ports(); }
    void dump_info() const;

    std::unique_ptr<VRL_BCM_CONTENT> m_owned_content;  // until convert hands it over
    const VRL_ATOM_CONTENT* m_atom_content = nullptr;
    std::string m_dqs_group_name;
    NUV_HASH_LITE<std::string, std::string, NUV_STL_STRING_OPS> m_io_group_to_bcm_hier_name;
    X4_MAP m_x4_translators;
    VRL_TRANSLATOR_JW_DQS m_dqs_translator;
    std::array<VRL_TRANSLATOR_JW_X4_DFM, DQS_X4_GROUP_COUNT> m_x4_dfm_translators;
};
