// The registers of a DSP block are grouped twice: into banks, each of which has one clock, and into bypass sets, each
// of which is bypassed or registered as a whole. This works out what one MAC atom asks of each, and stops where it asks
// for two things at once.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "db/vrl/dsp/vrl_dsp_mode.h"

// The numbering is KZ's; JW uses it too, and has banks and sets of its own at the end.
enum KZ_DSP_REGISTER_BANK : int {
    KZ_DSP_INVALID_REGISTER_BANK = -1,
    DSP_BANK_X0 = 0,
    DSP_BANK_Y0 = 1,
    DSP_BANK_X1 = 2,
    DSP_BANK_Y1_HIGH = 3,  // KZ
    DSP_BANK_Y1_LOW = 4,   // KZ
    DSP_BANK_CONTROL = 5,
    DSP_BANK_OUTPUT = 6,
    DSP_BANK_Y1 = 7,  // JW
    DSP_BANK_Z0 = 8,  // JW, in the 9x9 mode
    KZ_DSP_NUM_REGISTER_BANKS = 10,
};

enum KZ_DSP_REGISTER_BYPASS : int {
    KZ_DSP_INVALID_REGISTER_BYPASS = -1,
    KZ_DSP_REGISTER_BYPASS_BEGIN = 0,
    DSP_BYPASS_X0 = 0,
    DSP_BYPASS_Y0 = 1,
    DSP_BYPASS_X1 = 2,
    DSP_BYPASS_Y1_HIGH = 3,  // KZ
    DSP_BYPASS_Y1_LOW = 4,   // KZ
    DSP_BYPASS_ACCUMULATE = 5,
    DSP_BYPASS_LOAD_CONST = 6,
    DSP_BYPASS_SUBTRACT = 7,
    DSP_BYPASS_NEGATE = 8,
    DSP_BYPASS_OUTPUT = 9,
    DSP_BYPASS_Y1 = 10,  // JW
    DSP_BYPASS_Z0 = 11,  // JW, in the 9x9 mode
    KZ_DSP_NUM_REGISTER_BYPASS = 13,
};

enum KZ_DSP_BYPASS_VALUES : int { KZ_DSP_BYPASS_UNSET = 0, KZ_DSP_BYPASS_REG = 1, KZ_DSP_USE_REG = 2 };

// Where one terminal is registered. A terminal without a register has no bypass set.
struct VRL_DSP_REGISTER {
    KZ_DSP_REGISTER_BANK bank = KZ_DSP_INVALID_REGISTER_BANK;
    KZ_DSP_REGISTER_BYPASS bypass = KZ_DSP_INVALID_REGISTER_BYPASS;
};

// The analysis for a given family. The parameter translators use it directly.
class VRL_ATOM_DSP_REGISTER_INFO_BODY {
public:
    using ITERMS = std::vector<const CDB_ATOM_ITERM*>;
    using OTERMS = std::vector<const CDB_ATOM_OTERM*>;

    VRL_ATOM_DSP_REGISTER_INFO_BODY(const CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family);

    void scan();

    // By bank; invalid for one that no terminal uses.
    std::span<const CDB_MAC_CLK_ENUM> get_bank_clocks() const { return m_register_bank_clock; }
    KZ_DSP_BYPASS_VALUES get_bypass_value(KZ_DSP_REGISTER_BYPASS bypass) const { return m_register_bypass[bypass]; }

    CDB_MAC_CLK_ENUM get_required_clock_for_iterm(const CDB_ATOM_ITERM* iterm) const;
    CDB_MAC_CLK_ENUM get_required_clock_for_oterm(const CDB_ATOM_OTERM* oterm) const;
    int get_register_bypass_set_id_for_iterm(const CDB_ATOM_ITERM* iterm) const;
    int get_register_bypass_set_id_for_oterm(const CDB_ATOM_OTERM* oterm) const;
    void get_all_iterms_for_set_id(int bypass, ITERMS* iterms) const;
    void get_all_oterms_for_set_id(int bypass, OTERMS* oterms) const;

private:
    void clear();
    void assign_register_clock(VRL_DSP_REGISTER reg, CDB_MAC_CLK_ENUM new_clk);
    VRL_DSP_REGISTER get_bank_and_set_for_iterm(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) const;
    VRL_DSP_REGISTER get_bank_and_set_for_oterm(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) const;
    // Stops for a terminal without a register.
    VRL_DSP_REGISTER require_register(const CDB_ATOM_ITERM& iterm) const;
    CDB_MAC_CLK_ENUM get_required_clock(VRL_DSP_REGISTER reg) const;

    const CDB_ATOM_NODE* m_node_ptr;
    std::array<CDB_MAC_CLK_ENUM, KZ_DSP_NUM_REGISTER_BANKS> m_register_bank_clock;
    std::array<KZ_DSP_BYPASS_VALUES, KZ_DSP_NUM_REGISTER_BYPASS> m_register_bypass;
    std::array<ITERMS, KZ_DSP_NUM_REGISTER_BYPASS> m_bypass_set_iterms;
    std::array<OTERMS, KZ_DSP_NUM_REGISTER_BYPASS> m_bypass_set_oterms;
    CUT_MAC_UNIFIED_UTIL m_mac_util;
    DEV_FAMILY_ENUM m_device_family;
};

// The same for the current device, for other modules of the compiler. Asking about a terminal without a register stops.
class VRL_ATOM_DSP_REGISTER_INFO {
public:
    explicit VRL_ATOM_DSP_REGISTER_INFO(const CDB_ATOM_NODE* atom);

    // The clock of the terminal's bank, even where the terminal's own set is bypassed.
    CDB_MAC_CLK_ENUM get_required_clock_for_iterm(const CDB_ATOM_ITERM* iterm) const {
        return m_body->get_required_clock_for_iterm(iterm);
    }
    CDB_MAC_CLK_ENUM get_required_clock_for_oterm(const CDB_ATOM_OTERM* oterm) const {
        return m_body->get_required_clock_for_oterm(oterm);
    }

    int get_register_bypass_set_id_for_iterm(const CDB_ATOM_ITERM* iterm) const {
        return m_body->get_register_bypass_set_id_for_iterm(iterm);
    }
    int get_register_bypass_set_id_for_oterm(const CDB_ATOM_OTERM* oterm) const {
        return m_body->get_register_bypass_set_id_for_oterm(oterm);
    }

    // Replaces the vector's content by the set's connected terminals, in the atom's order.
    void get_all_iterms_for_set_id(int bypass, std::vector<const CDB_ATOM_ITERM*>* iterms) const {
        m_body->get_all_iterms_for_set_id(bypass, iterms);
    }
    void get_all_oterms_for_set_id(int bypass, std::vector<const CDB_ATOM_OTERM*>* oterms) const {
        m_body->get_all_oterms_for_set_id(bypass, oterms);
    }

    void update_after_atom_change() { m_body->scan(); }

private:
    std::unique_ptr<VRL_ATOM_DSP_REGISTER_INFO_BODY> m_body;
};
