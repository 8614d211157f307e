// The configuration of an x16 DQS I/O group.
#pragma once

#include "platform/config/vrl_config.h"

class DBCM_BUNDLE;

class VRL_CONFIG_JW_IOREGDQS : public VRL_CONFIG {
public:
    VRL_CONFIG_JW_IOREGDQS(VRL_BLOCK block, std::string icd_string)
        : VRL_CONFIG(VRL_CONFIG_KIND_IOREGDQS, std::move(block)), m_icd_string(std::move(icd_string)) {}

    VRL_CONFIG_JW_IOREGDQS* as_jw_ioregdqs_config() override { return this; }

    // The group's path in the block-configuration model.
    const std::string& get_ioregdqs_icd_string() const { return m_icd_string; }
    // May be null.
    DBCM_BUNDLE* get_dbcm_bundle() const { return m_dbcm_bundle; }
    void set_dbcm_bundle(DBCM_BUNDLE* bundle) { m_dbcm_bundle = bundle; }

private:
    std::string m_icd_string;
    DBCM_BUNDLE* m_dbcm_bundle = nullptr;
};
