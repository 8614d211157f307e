// The configuration of a logic-array block of either family: which atom sits where, how its ALEs and its control block
// (LCB) are set up, and where its carry chains run.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/config/vrl_config_labstyle.h"
#include "platform/config/vrl_lab_items.h"
#include "platform/config/vrl_lab_lines.h"
#include "platform/netlist/cdb_atom_node.h"

// An ALE has six fragments, each a z location of the LAB. The first of each half holds its LUT, the others registers.
inline constexpr int KZ_CONFIG_BLOCKS_PER_ALM = 6;
inline constexpr int KZ_CONFIG_BLOCKS_PER_HALF_ALM = 3;
inline constexpr int NUM_Z_LOCATIONS_PER_HALF_LAB = 30;
inline constexpr int ALE_TOP_LUT_FRAGMENT = 0;
inline constexpr int ALE_BOTTOM_LUT_FRAGMENT = 3;
// By half: its LUT, and the registers that take its clock and clear.
inline constexpr int ALE_LUT_FRAGMENTS[] = {ALE_TOP_LUT_FRAGMENT, ALE_BOTTOM_LUT_FRAGMENT};
inline constexpr int ALE_REGISTER_FRAGMENTS[][2] = {{1, 5}, {2, 4}};

// The lines that feed an ALE's LUTs.
inline constexpr int ALE_NUM_LEIMS = 8;
inline constexpr LAB_LINE_NAME<int> ALE_LEIM_NAMES[ALE_NUM_LEIMS] = {
    {"leimf0", 0}, {"leime0", 1},  {"leimdc0", 2}, {"leima", 3},
    {"leimb", 4},  {"leimdc1", 5}, {"leime1", 6},  {"leimf1", 7},
};

// Holds the values of a list of items.
class VRL_CONFIG_LAB_ITEMS : public VRL_CONFIG_LABSTYLE {
public:
    std::span<const VRL_LAB_ITEM> get_items() const { return m_items; }
    void set_config_value(int item, int sub_index, int value);

    int get_config_value(int item, int sub_index) const final { return m_values[item][sub_index]; }
    const char* get_item_name(int item) const final { return m_items[item].name; }
    const char* get_value_name(int value) const final;
    int get_item_count() const final { return static_cast<int>(m_items.size()); }
    int get_item_size(int item) const final { return m_items[item].size; }

    // Posts the items that are set, as debug messages.
    void debug_dump() const;

protected:
    explicit VRL_CONFIG_LAB_ITEMS(std::span<const VRL_LAB_ITEM> items);

private:
    static constexpr int MOST_ITEMS = 16;
    static constexpr int LARGEST_ITEM = 4;

    std::span<const VRL_LAB_ITEM> m_items;
    std::array<std::array<int16_t, LARGEST_ITEM>, MOST_ITEMS> m_values;
};

class VRL_CONFIG_KZ_ALE : public VRL_CONFIG_LAB_ITEMS {
public:
    VRL_CONFIG_KZ_ALE() : VRL_CONFIG_LAB_ITEMS(vrl_get_ale_items()) {}

    int get_ale_config_value(VRL_ALE_ITEM item, int sub_index) const { return get_config_value(item, sub_index); }

    // The logical terminal that a line serves; null for an idle line.
    const CDB_ATOM_ITERM* get_leim_iterm(int leim) const { return m_leim_iterms.at(leim); }
    const CDB_ATOM_OTERM* get_output_oterm(int output) const { return m_output_oterms.at(output); }
    void set_leim_iterm(int leim, const CDB_ATOM_ITERM* iterm) { m_leim_iterms.at(leim) = iterm; }
    void set_output_oterm(int output, const CDB_ATOM_OTERM* oterm) { m_output_oterms.at(output) = oterm; }

    // JW: the ALE's mask as the assembler wants it, where that does not follow from its LUTs' own.
    std::optional<uint64_t> m_assembler_lutmask;

private:
    std::array<const CDB_ATOM_ITERM*, ALE_NUM_LEIMS> m_leim_iterms{};
    std::array<const CDB_ATOM_OTERM*, LE_OUTPUT_INVALID> m_output_oterms{};
};

class VRL_CONFIG_KZ_LAB_LCB : public VRL_CONFIG_LAB_ITEMS {
public:
    VRL_CONFIG_KZ_LAB_LCB() : VRL_CONFIG_LAB_ITEMS(vrl_get_lcb_items()) {}

    // Whether a routed signal arrives on the line.
    bool is_lab_input_used(LCB_PORT_TYPE input) const { return m_used_inputs.test(input); }
    void set_lab_input_used(LCB_PORT_TYPE input) { m_used_inputs.set(input); }

private:
    std::bitset<NOT_CONNECTED> m_used_inputs;
};

// The other end of a chain signal.
struct VRL_CFG_LAB_CARRY_SIGNAL_INFO {
    static constexpr int NOWHERE = -1;

    bool is_vcc() const { return m_is_vcc; }
    // True for any chain position, those of this same LAB included.
    bool is_connected_to_another_lab() const { return m_z_location != NOWHERE; }

    int m_lab_index = NOWHERE;
    int m_z_location = NOWHERE;
    bool m_is_gnd = false;
    bool m_is_vcc = false;
};

// The chain signals of one half of an ALM.
struct VRL_CFG_LAB_CARRY_SIGNALS {
    VRL_CFG_LAB_CARRY_SIGNAL_INFO m_carry_in;
    VRL_CFG_LAB_CARRY_SIGNAL_INFO m_carry_out;
    VRL_CFG_LAB_CARRY_SIGNAL_INFO m_share_in;
    VRL_CFG_LAB_CARRY_SIGNAL_INFO m_share_out;
};

struct VRL_CFG_LAB_CARRY_CHAIN_INFO {
    int m_lab_index = 0;  // a chain runs from LAB L + 1 into LAB L
    // By ALM and half; none where no chain passes.
    std::optional<VRL_CFG_LAB_CARRY_SIGNALS> m_signals[LAB_NUM_ALES][2];
};

class VRL_CONFIG_KZ_LAB : public VRL_CONFIG {
public:
    explicit VRL_CONFIG_KZ_LAB(VRL_BLOCK block) : VRL_CONFIG(VRL_CONFIG_KIND_LABSTYLE, std::move(block)) {}

    VRL_CONFIG_KZ_LAB* as_kz_lab_config() override { return this; }

    // Each is null where there is none.
    const CDB_ATOM_NODE* get_atom_in_fragment(int ale, int fragment) const { return m_fragments.at(ale).at(fragment); }
    VRL_CONFIG_KZ_ALE* get_config_for_ale(int ale) const { return m_ales.at(ale).get(); }
    VRL_CONFIG_KZ_LAB_LCB* get_config_for_lcb() const { return m_lcb.get(); }

    void set_atom_in_fragment(int ale, int fragment, const CDB_ATOM_NODE* atom);
    VRL_CONFIG_KZ_ALE& get_or_add_config_for_ale(int ale);
    VRL_CONFIG_KZ_LAB_LCB& get_or_add_config_for_lcb();

    // KZ: attribute values that go onto the physical atom as they are.
    int get_num_overrides() const { return static_cast<int>(m_overrides.size()); }
    void get_overrides(int index, CGA_ENUM_DATA_ENUM* attribute, int* value) const;
    void add_override(CGA_ENUM_DATA_ENUM attribute, int value) { m_overrides.emplace_back(attribute, value); }

    bool m_is_mlab = false;
    VRL_CFG_LAB_CARRY_CHAIN_INFO m_carry_chain_info;

private:
    std::array<std::array<const CDB_ATOM_NODE*, KZ_CONFIG_BLOCKS_PER_ALM>, LAB_NUM_ALES> m_fragments{};
    std::array<std::unique_ptr<VRL_CONFIG_KZ_ALE>, LAB_NUM_ALES> m_ales;
    std::unique_ptr<VRL_CONFIG_KZ_LAB_LCB> m_lcb;
    std::vector<std::pair<CGA_ENUM_DATA_ENUM, int>> m_overrides;
};
