// The translation configuration of one block: which logical atoms placement put into it. Kinds of block that have
// more to tell derive from it.
#pragma once

#include <span>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class VRL_ATOM_CONTENT;
class VRL_CONFIG_JW_IOREGDQS;
class VRL_CONFIG_JW_M10K;
class VRL_CONFIG_KZ_LAB;
class VRL_CONFIG_KZ_LUTRAM;
class VRL_CONFIG_LABSTYLE;

enum VRL_CONFIG_KIND {
    VRL_CONFIG_KIND_NONE = 0,  // only names the block's atoms; the translator is not shown it
    VRL_CONFIG_KIND_LABSTYLE = 2,
    VRL_CONFIG_KIND_LUTRAM = 3,
    VRL_CONFIG_KIND_M10K = 4,
    VRL_CONFIG_KIND_PCIE = 5,
    VRL_CONFIG_KIND_IOREGDQS = 7,
};

struct VRL_BLOCK {
    std::string name;
    std::vector<CDB_ATOM_NODE*> atoms;
};

class VRL_CONFIG {
public:
    VRL_CONFIG(VRL_CONFIG_KIND kind, VRL_BLOCK block) : m_kind(kind), m_block(std::move(block)) {}
    VRL_CONFIG(const VRL_CONFIG&) = delete;
    VRL_CONFIG& operator=(const VRL_CONFIG&) = delete;
    virtual ~VRL_CONFIG() = default;

    VRL_CONFIG_KIND get_config_kind() const { return m_kind; }
    const std::string& get_name() const { return m_block.name; }
    std::span<CDB_ATOM_NODE* const> get_atoms() const { return m_block.atoms; }

    // Appends the block's atoms, as often as it is asked. False when there is nothing to translate.
    virtual bool fill_atom_content(VRL_ATOM_CONTENT* content) const;
    // The driver's notice that the block is about to be translated.
    virtual void after_fill_atom_content() {}

    // The configuration as that class, or null.
    virtual VRL_CONFIG_LABSTYLE* as_labstyle_config() { return nullptr; }
    virtual VRL_CONFIG_KZ_LAB* as_kz_lab_config() { return nullptr; }
    virtual VRL_CONFIG_KZ_LUTRAM* as_kz_lutram_config() { return nullptr; }
    virtual VRL_CONFIG_JW_M10K* as_jw_m10k_config() { return nullptr; }
    virtual VRL_CONFIG_JW_IOREGDQS* as_jw_ioregdqs_config() { return nullptr; }

private:
    friend class VRL_CONFIG_DB;

    VRL_CONFIG_KIND m_kind;
    VRL_BLOCK m_block;
};
