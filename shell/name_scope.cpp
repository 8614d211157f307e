/*
 * Matches names from a design against one table, SCOPED_NAMES, and words the refusal where a
 * family or a kind of block RAM does not read them. Places of a block are matched by JSON key,
 * places of an atom by the attribute key or port number that the catalogue gives for the row's
 * name. Those catalogue lookups are made once, on first need, and kept in a list parallel to the
 * table. The refuse functions fail at the JSON member itself, while the check functions return the
 * text and leave the failing to the caller. Families and RAM kinds are judged separately, because
 * the kind is known only from the block.
 */
#include "shell/name_scope.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/catalog/blocks/dsp_catalog.h"
#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/blocks/lutram_catalog.h"
#include "platform/catalog/blocks/ram_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/runtime/msg_error.h"

namespace {

using enum NAME_PLACE;
using enum NAME_SCOPE;

// clang-format off
constexpr SCOPED_NAME SCOPED_NAMES[] = {
    // place        name                        scope      atom type        value
    {LAB_KEY,       "mlab",                     JW},
    {LAB_KEY,       "chain_index",              JW},
    {LAB_KEY,       "overrides",                KZ},
    {ALE_KEY,       "chains",                   JW},
    {ALE_KEY,       "lut_mask",                 JW},
    {ALE_ITEM,      "register_source",          KZ},
    {ALE_ITEM,      "sum_path",                 KZ},
    {ALE_ITEM,      "delay_chain",              KZ},
    {ALE_ITEM,      "clock",                    JW},
    {ALE_ITEM,      "clear",                    JW},
    {LCB_KEY,       "used_inputs",              JW},
    {LCB_ITEM,      "enable_polarity",          JW},
    {LCB_ITEM,      "enable",                   JW},
    {LCB_ITEM,      "delay_chain",              KZ},
    {LCB_ITEM,      "clock_source",             JW},
    {LCB_ITEM,      "clock_polarity",           JW},
    {LCB_ITEM,      "clock_a_source",           JW},
    {LCB_ITEM,      "clock_b_source",           JW},
    {LCB_ITEM,      "clear_source",             JW},
    {LCB_ITEM,      "clear_polarity",           JW},
    {LCB_ITEM,      "sclr_source",              JW},
    {LCB_ITEM,      "sclr_polarity",            JW},
    {LCB_ITEM,      "sload_source",             JW},
    {LCB_ITEM,      "sload_polarity",           JW},
    {LUTRAM_LINE,   "ena2",                     KZ},
    {VALUE,         "address_width",            KZ,        CDB_ATOM_LUTRAM, LUTRAM_64_DEEP_ADDRESS_WIDTH},
    {INPUT_PORT,    "bz",                       JW,        CDB_ATOM_MAC},
    {INPUT_PORT,    "cin",                      KZ,        CDB_ATOM_MAC},
    {OUTPUT_PORT,   "mac_cout",                 KZ,        CDB_ATOM_MAC},
    {ATTRIBUTE,     "accumulator_input",        JW,        CDB_ATOM_MAC},
    {ATTRIBUTE,     "bz_clock",                 JW,        CDB_ATOM_MAC},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_SPLIT},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_SHORT_PAIR},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_DOUBLE_SUM},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_25X25_TRIPLE},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_27X27_DOUBLE},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_DOUBLE},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_DOUBLE_ALT},
    {VALUE,         "mode",                     KZ,        CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_CHAIN_ALT},
    {VALUE,         "mode",                     NO_FAMILY, CDB_ATOM_MAC,    CDB_MAC_MODE_27X27_RESERVED},
    {VALUE,         "mode",                     NO_FAMILY, CDB_ATOM_MAC,    CDB_MAC_MODE_18X18_RESERVED},
    {ATTRIBUTE,     "ecc",                      M20K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "ecc_pipeline_stage",       M20K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "content",                  M10K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "content_view",             M10K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "a_data_width_mode",        M10K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "b_data_width_mode",        M10K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "physical_port",            M10K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "a_logical_width",          M20K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "b_logical_width",          M20K,      CDB_ATOM_RAM},
    {ATTRIBUTE,     "enable_burst_interrupt",   DIZIROR,   CDB_ATOM_HMC},
    {ATTRIBUTE,     "enable_burst_terminate",   DIZIROR,   CDB_ATOM_HMC},
    {ATTRIBUTE,     "power_saving_exit_cycles", DIZIROR,   CDB_ATOM_HMC},
    {ATTRIBUTE,     "mem_clk_entry_cycles",     DIZIROR,   CDB_ATOM_HMC},
    {ATTRIBUTE,     "priority_remap",           DIZIROR,   CDB_ATOM_HMC},
    {OUTPUT_PORT,   "ctl_init_req",             DIZIROR,   CDB_ATOM_HMC},
    {OUTPUT_PORT,   "local_sts_ctl_empty",      DIZIROR,   CDB_ATOM_HMC},
};
// clang-format on

bool is_of_atom(const SCOPED_NAME& row) {
    // This leans on the order of NAME_PLACE: ATTRIBUTE and what follows it belong to atoms, what
    // precedes it to blocks. A new place has to be added on the right side of that border.
    return row.place >= ATTRIBUTE;
}

bool is_kind(NAME_SCOPE scope) {
    return scope == M10K || scope == M20K;
}

// A kind of block RAM is no family's matter: the block's reader asks about it.
bool family_reads(NAME_SCOPE scope, DEV_FAMILY_ENUM family) {
    switch (scope) {
        case JW: return dev_is_jw_family(family);
        case KZ: return dev_is_kz_family(family);
        case DIZIROR: return family == DEV_FAMILY_DIZIROR;
        // No family passes, so a row with this scope is refused everywhere.
        case NO_FAMILY: return false;
        // M10K and M20K land here. Answering true makes the family checks pass over those rows,
        // which are left to check_kind_scope.
        default: return true;
    }
}

// What a row of an atom's place names in the catalogue, looked up once.
struct CATALOGUED {
    const CGA_ATTRIBUTE* attribute = nullptr;  // of an attribute or a value
    int port = -1;
};

// Fills the one field that fits the row's place. Rows of a block's place have nothing in the
// catalogue and keep the null attribute and port -1.
CATALOGUED look_up(const SCOPED_NAME& row) {
    const CATALOG& catalog = CATALOG::get();
    switch (row.place) {
        case INPUT_PORT: return {.port = +catalog.input_ports.find(row.name).value()};
        case OUTPUT_PORT: return {.port = +catalog.output_ports.find(row.name).value()};
        case ATTRIBUTE:
        case VALUE: {
            // The result is used without a test, so a row for an attribute or a value must carry
            // an atom type that the catalogue has.
            const CDB_ATOM_TYPE_INFO& type = *catalog.find_atom_type(row.type);
            const auto attributes = type.get_attributes();
            const auto attribute = std::ranges::find_if(
                attributes, [&](const CGA_ATTRIBUTE* given) { return type.get_short_name(*given) == row.name; });
            // A row whose name is not a short name of its atom type stops here, at the first
            // lookup of any row, because the whole table is resolved together.
            PLATFORM_ASSERT(attribute != attributes.end());
            return {.attribute = *attribute};
        }
        default: return {};
    }
}

// The row must be a reference into SCOPED_NAMES, never a copy, because its address gives the
// index: the third row of the table finds rows[2]. Loops over the table therefore have to take
// their rows by reference.
const CATALOGUED& get_catalogued(const SCOPED_NAME& row) {
    static const std::vector<CATALOGUED> rows = [] {
        std::vector<CATALOGUED> found;
        for (const SCOPED_NAME& scoped : SCOPED_NAMES) {
            found.push_back(look_up(scoped));
        }
        return found;
    }();
    return rows[&row - std::begin(SCOPED_NAMES)];
}

// True for ATTRIBUTE and VALUE rows alike; the caller tells them apart. Rows for ports can share
// the atom's type, but their attribute is null, so they drop out at the last test.
bool names_attribute(const SCOPED_NAME& row, const CDB_ATOM_NODE& atom, CGA_KEY key) {
    if (row.type != atom.get_type()) {
        return false;
    }
    const CGA_ATTRIBUTE* attribute = get_catalogued(row).attribute;
    return attribute && attribute->get_key() == key;
}

std::string_view get_scope_words(NAME_SCOPE scope) {
    switch (scope) {
        case JW: return "a JW family";
        case KZ: return "a KZ family";
        case DIZIROR: return "diziror";
        case M10K: return "an m10k block";
        case M20K: return "an m20k block";
        case NO_FAMILY: return "no family";
    }
    return {};
}

std::string_view get_holders(NAME_PLACE place) {
    switch (place) {
        case LAB_KEY: return "LABs";
        case ALE_KEY:
        case ALE_ITEM: return "ALEs";
        case LCB_KEY:
        case LCB_ITEM: return "LCBs";
        case LUTRAM_LINE: return "LUTRAM slices";
        // Places of an atom get no word here, as describe_scope takes the name of the atom type
        // for them.
        default: return {};
    }
}

// The name as a refusal gives it: "chain_index", or "mode 18X18_SPLIT" for a value.
std::string describe_scoped_name(const SCOPED_NAME& row) {
    if (row.place == LUTRAM_LINE) {
        return fmt::format("a line for {}", row.name);
    }
    if (row.place != VALUE) {
        return std::string(row.name);
    }
    // A value that has no name in the catalogue is shown as its number. The temporary text for it
    // lives until the format call is done.
    const std::string_view value = get_catalogued(row).attribute->get_value_name(row.value);
    return fmt::format("{} {}", row.name, value.empty() ? fmt::to_string(row.value) : value);
}

// Where the name applies.
std::string describe_scope(const SCOPED_NAME& row) {
    const std::string holders = is_of_atom(row)
                                    ? fmt::format("{} atoms", CATALOG::get().find_atom_type(row.type)->get_name())
                                    : std::string(get_holders(row.place));
    // A value that no family takes needs a sentence of its own, since "only" would suggest that it
    // works somewhere.
    return row.scope == NO_FAMILY ? fmt::format("the {} of no family have it", holders)
                                  : fmt::format("only the {} of {} have it", holders, get_scope_words(row.scope));
}

// "chain_index: only the LABs of a JW family have it".
std::string describe_refusal(const SCOPED_NAME& row) {
    return fmt::format("{}: {}", describe_scoped_name(row), describe_scope(row));
}

template <typename PORT>
std::string check_port(const CDB_ATOM_NODE& atom, PORT port, NAME_PLACE place, DEV_FAMILY_ENUM family) {
    for (const SCOPED_NAME& row : SCOPED_NAMES) {
        // Input and output ports are separate enums whose numbers may coincide, and CATALOGUED
        // keeps both in the same field. The test of the place keeps one from being taken for the
        // other.
        if (row.place == place && row.type == atom.get_type() && get_catalogued(row).port == +port &&
            !family_reads(row.scope, family)) {
            return describe_refusal(row);
        }
    }
    return {};
}

}  // namespace

// The span views a constant table of static lifetime, so callers may keep it.
std::span<const SCOPED_NAME> get_scoped_names() {
    return SCOPED_NAMES;
}

void refuse_out_of_scope(const JSON_VALUE& json, NAME_PLACE place, DEV_FAMILY_ENUM family) {
    // The table's order decides which member is reported, not the file's. If an ALE item of a KZ
    // design gives both "clear" and "clock", the complaint is about "clock", whose row comes
    // first. The call to fail does not return, so one complaint ends the loop.
    for (const SCOPED_NAME& row : SCOPED_NAMES) {
        if (row.place != place || family_reads(row.scope, family)) {
            continue;
        }
        // These are names that the family does not read. Peeking keeps them from being remembered
        // as keys asked for in vain, where they could turn up as hints for a misspelt key.
        if (const JSON_VALUE* member = json.peek(row.name)) {
            member->fail(describe_refusal(row));
        }
    }
}

// The atom must already hold the setting that `member` gives, because a VALUE row is compared with
// the number stored in the atom and not with the JSON.
void refuse_out_of_scope(const CDB_ATOM_NODE& atom, const CGA_ATTRIBUTE& attribute, const JSON_VALUE& member,
                         DEV_FAMILY_ENUM family) {
    for (const SCOPED_NAME& row : SCOPED_NAMES) {
        if (!names_attribute(row, atom, attribute.get_key()) || family_reads(row.scope, family)) {
            continue;
        }
        // An ATTRIBUTE row refuses the attribute whatever its value. A VALUE row refuses one
        // number only, so the loop has to go on: "mode" has a row for each restricted value, and a
        // mode without a row is accepted.
        if (row.place == ATTRIBUTE || atom.find_number(attribute.get_key()) == row.value) {
            member.fail(describe_refusal(row));
        }
    }
}

std::string check_port_scope(const CDB_ATOM_NODE& atom, DB_INPUT_PORT_TYPE port, DEV_FAMILY_ENUM family) {
    return check_port(atom, port, INPUT_PORT, family);
}

std::string check_port_scope(const CDB_ATOM_NODE& atom, DB_OUTPUT_PORT_TYPE port, DEV_FAMILY_ENUM family) {
    return check_port(atom, port, OUTPUT_PORT, family);
}

// For kind M10K, a written "ecc" finds a row of scope M20K and is refused as belonging to an m20k
// block. For kind M20K the same row agrees, and the search moves on to the next setting.
std::string check_kind_scope(const CDB_ATOM_NODE& atom, NAME_SCOPE kind) {
    for (const CGA_SETTING& setting : atom.get_settings(CDB_SETTINGS::WRITTEN)) {
        // Only the first row of a RAM kind counts for an attribute, so each attribute may have
        // just one such row. An attribute without one is read by both kinds and passes.
        const auto row = std::ranges::find_if(SCOPED_NAMES, [&](const SCOPED_NAME& scoped) {
            return is_kind(scoped.scope) && names_attribute(scoped, atom, setting.key);
        });
        if (row != std::end(SCOPED_NAMES) && row->scope != kind) {
            return describe_refusal(*row);
        }
    }
    return {};
}
