#include "db/vrl/driver/vrl_translator_factory.h"

#include <array>
#include <bitset>

#include "db/vrl/dpa/vrl_translator_kz_dpa.h"
#include "db/vrl/dsp/vrl_translator_jw_dsp.h"
#include "db/vrl/dsp/vrl_translator_kz_dsp.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ir_fifo_userdes.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_vfifo.h"
#include "db/vrl/lab/vrl_translator_jw_lab.h"
#include "db/vrl/lab/vrl_translator_kz_lab.h"
#include "db/vrl/lutram/vrl_translator_jw_lutram.h"
#include "db/vrl/lutram/vrl_translator_kz_lutram.h"
#include "db/vrl/memory/vrl_translator_hmcphyint.h"
#include "db/vrl/pcie/vrl_translator_jw_vexpe2_hip.h"
#include "db/vrl/ram/vrl_translator_jw_m10k.h"
#include "db/vrl/ram/vrl_translator_kz_m20k.h"

namespace {

using CLASS = e_VRL_TRANSLATOR_FACTORY_CLASS;
using BASIC_TYPE_SET = std::bitset<CDB_MAX_ATOM_BASIC_TYPE_ENUM>;

constexpr CLASS NO_CLASS = VRL_TRANSLATOR_FACTORY_NO_CLASS_FOUND;

// The class that serves a kind of block, by family. Family 17 differs from 8 only where `yr` says so.
struct CLASS_BY_FAMILY {
    CLASS kz;
    CLASS jw;
    CLASS yr = jw;

    CLASS of(DEV_FAMILY_ENUM family) const {
        if (dev_is_jw_family(family)) {
            return family == DEV_FAMILY_DIZIROR ? yr : jw;
        }
        return dev_is_kz_family(family) ? kz : NO_CLASS;
    }
};

// For a block whose atoms all have one basic type.
struct VRL_TRANSLATOR_FACTORY_SIMPLE_ENTRY {
    CDB_ATOM_BASIC_TYPE logical_atom_basic_type;
    CLASS_BY_FAMILY translator_class;
};

// clang-format off
constexpr VRL_TRANSLATOR_FACTORY_SIMPLE_ENTRY SIMPLE_ENTRIES[] = {
    // basic type         KZ                                JW
    {CDB_BASIC_MAC,      {VRL_TRANSLATOR_FACTORY_KZ_DSP,    VRL_TRANSLATOR_FACTORY_JW_DSP}},
    {CDB_BASIC_LUTRAM,   {VRL_TRANSLATOR_FACTORY_KZ_LUTRAM, VRL_TRANSLATOR_FACTORY_JW_LUTRAM}},
    {CDB_BASIC_RAM,      {VRL_TRANSLATOR_FACTORY_KZ_M20K,   VRL_TRANSLATOR_FACTORY_JW_M10K}},
    {CDB_BASIC_DPA_RX,   {VRL_TRANSLATOR_FACTORY_KZ_DPA,    NO_CLASS}},
    {CDB_BASIC_DPA_TX,   {VRL_TRANSLATOR_FACTORY_KZ_DPA,    NO_CLASS}},
    {CDB_BASIC_PCIE_HIP, {NO_CLASS,                         VRL_TRANSLATOR_FACTORY_JW_VEXPE2_HIP}},
};

constexpr CDB_ATOM_BASIC_TYPE LAB_TYPES[] = {CDB_BASIC_LCELL_COMB, CDB_BASIC_MLAB_LCELL_COMB, CDB_BASIC_FF};
constexpr CDB_ATOM_BASIC_TYPE HMCPHY_TYPES[] = {CDB_BASIC_HMC, CDB_BASIC_MEM_PHY};
constexpr CDB_ATOM_BASIC_TYPE IOREGDQS_TYPES[] = {
    CDB_BASIC_DDIO_OUT,        CDB_BASIC_DDIO_IN,         CDB_BASIC_DDIO_OE,
    CDB_BASIC_IO_CONFIG,       CDB_BASIC_DQS_CONFIG,      CDB_BASIC_CLK_PHASE_SELECT,
    CDB_BASIC_VFIFO,           CDB_BASIC_LFIFO,           CDB_BASIC_DELAY_CHAIN,
    CDB_BASIC_IO_IBUF,         CDB_BASIC_IO_OBUF,         CDB_BASIC_DQS_ENABLE_CTRL,
    CDB_BASIC_DQS_DELAY_CHAIN, CDB_BASIC_IR_FIFO_USERDES, CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT,
    CDB_BASIC_IO_PAD,          CDB_BASIC_FF,              CDB_BASIC_SERDES_DPA,
};
// clang-format on

size_t to_index(CDB_ATOM_BASIC_TYPE atom_type) {
    VRL_ASSERT(atom_type >= 0 && atom_type < CDB_MAX_ATOM_BASIC_TYPE_ENUM);
    return atom_type;
}

BASIC_TYPE_SET to_set(std::span<const CDB_ATOM_BASIC_TYPE> types) {
    BASIC_TYPE_SET set;
    for (const CDB_ATOM_BASIC_TYPE type : types) {
        set.set(to_index(type));
    }
    return set;
}

class FACTORY_TABLE {
public:
    explicit FACTORY_TABLE(DEV_FAMILY_ENUM user_family) : m_user_family(user_family) {
        VRL_ASSERT(user_family != DEV_FAMILY_INVALID);
        m_basic_type_translator_class.fill(NO_CLASS);
        for (const auto& entry : SIMPLE_ENTRIES) {
            const size_t type = to_index(entry.logical_atom_basic_type);
            VRL_CHECK(!m_basic_type_has_a_complex_mapping[type],
                      "!m_basic_type_has_a_complex_mapping[ entry->logical_atom_basic_type ]");
            m_basic_type_translator_class[type] = entry.translator_class.of(user_family);
        }
    }

    CLASS select(const VRL_ATOM_CONTENT& content, VRL_CONFIG_KIND kind) const {
        BASIC_TYPE_SET types;
        for (const CDB_ATOM_NODE* atom : content.m_atoms) {
            types.set(to_index(atom->get_basic_type()));
        }
        const bool is_simple = types.count() == 1 && (types & m_basic_type_has_a_complex_mapping).none();
        return is_simple ? m_basic_type_translator_class[content.m_atoms.front()->get_basic_type()]
                         : apply_complex_rules(types, kind).of(m_user_family);
    }

private:
    // The first rule that fits decides, even for a family that it has no class for.
    CLASS_BY_FAMILY apply_complex_rules(const BASIC_TYPE_SET& types, VRL_CONFIG_KIND kind) const {
        const auto is_within = [&](const BASIC_TYPE_SET& allowed) { return (types & ~allowed).none(); };
        if (kind == VRL_CONFIG_KIND_LABSTYLE && is_within(m_lab_types)) {
            return {VRL_TRANSLATOR_FACTORY_KZ_LAB, VRL_TRANSLATOR_FACTORY_JW_LAB};
        }
        if (kind == VRL_CONFIG_KIND_IOREGDQS && is_within(m_ioregdqs_types)) {
            return {NO_CLASS, VRL_TRANSLATOR_FACTORY_JW_IOREGDQS};
        }
        if (is_within(m_hmcphy_types)) {
            return {NO_CLASS, VRL_TRANSLATOR_FACTORY_JW_HMCPHYINT, VRL_TRANSLATOR_FACTORY_YR_HMCPHYINT};
        }
        return {NO_CLASS, NO_CLASS};
    }

    BASIC_TYPE_SET m_lab_types = to_set(LAB_TYPES);
    BASIC_TYPE_SET m_ioregdqs_types = to_set(IOREGDQS_TYPES);
    BASIC_TYPE_SET m_hmcphy_types = to_set(HMCPHY_TYPES);
    // The controller and the PHY are not among these, so either of them alone finds no class.
    BASIC_TYPE_SET m_basic_type_has_a_complex_mapping = m_lab_types | m_ioregdqs_types;
    std::array<CLASS, CDB_MAX_ATOM_BASIC_TYPE_ENUM> m_basic_type_translator_class;
    DEV_FAMILY_ENUM m_user_family;
};

}  // namespace

VRL_TRANSLATOR* VRL_TRANSLATOR_FACTORY::get_translator(const VRL_ATOM_CONTENT* content, const VRL_CONFIG* config) {
    return create_translator(select_class(content, config)).release();
}

CLASS VRL_TRANSLATOR_FACTORY::select_class(const VRL_ATOM_CONTENT* content, const VRL_CONFIG* config) {
    static const FACTORY_TABLE table(vrl_get_current_family());
    return table.select(*content, config ? config->get_config_kind() : VRL_CONFIG_KIND_NONE);
}

std::unique_ptr<VRL_TRANSLATOR> VRL_TRANSLATOR_FACTORY::create_translator(CLASS translator_class) {
    switch (translator_class) {
        case VRL_TRANSLATOR_FACTORY_KZ_LAB: return std::make_unique<VRL_TRANSLATOR_KZ_LAB>();
        case VRL_TRANSLATOR_FACTORY_JW_LAB: return std::make_unique<VRL_TRANSLATOR_JW_LAB>();

        case VRL_TRANSLATOR_FACTORY_KZ_LUTRAM: return std::make_unique<VRL_TRANSLATOR_KZ_LUTRAM>();
        case VRL_TRANSLATOR_FACTORY_JW_LUTRAM: return std::make_unique<VRL_TRANSLATOR_JW_LUTRAM>();

        case VRL_TRANSLATOR_FACTORY_KZ_DSP: return std::make_unique<VRL_TRANSLATOR_KZ_DSP>();
        case VRL_TRANSLATOR_FACTORY_JW_DSP: return std::make_unique<VRL_TRANSLATOR_JW_DSP>();

        case VRL_TRANSLATOR_FACTORY_KZ_M20K: return std::make_unique<VRL_TRANSLATOR_KZ_M20K>();
        case VRL_TRANSLATOR_FACTORY_JW_M10K: return std::make_unique<VRL_TRANSLATOR_JW_M10K>();

        case VRL_TRANSLATOR_FACTORY_JW_IOREGDQS: return std::make_unique<VRL_TRANSLATOR_JW_IOREGDQS>();

        case VRL_TRANSLATOR_FACTORY_JW_HMCPHYINT: return std::make_unique<VRL_TRANSLATOR_JW_HMCPHYINT>();
        case VRL_TRANSLATOR_FACTORY_YR_HMCPHYINT: return std::make_unique<VRL_TRANSLATOR_YR_HMCPHYINT>();

        case VRL_TRANSLATOR_FACTORY_KZ_DPA: return std::make_unique<VRL_TRANSLATOR_KZ_DPA>();
        case VRL_TRANSLATOR_FACTORY_JW_VFIFO: return std::make_unique<VRL_TRANSLATOR_JW_VFIFO>();
        case VRL_TRANSLATOR_FACTORY_JW_IR_FIFO_USERDES: return std::make_unique<VRL_TRANSLATOR_JW_IR_FIFO_USERDES>();
        case VRL_TRANSLATOR_FACTORY_JW_VEXPE2_HIP: return std::make_unique<VRL_TRANSLATOR_JW_VEXPE2_HIP>();

        case VRL_TRANSLATOR_FACTORY_NO_CLASS_FOUND: return nullptr;
    }
    VRL_FAIL("translator != NULL");
}
