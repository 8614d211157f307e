/*
 * Stamps the blocks of one DQS group and its IOs onto the die from two constant layouts, and finds
 * them again by names such as "a0.pad" or "dqs.vfifo". check_name belongs before the constructor,
 * which asserts the form of the name but does not look for shared IO groups. Stamping keeps one
 * global id per layout row, in row order, and find_site relies on that match.
 */
#include "platform/device/dev_dqs_group.h"

#include <set>
#include <span>

#include <fmt/format.h>

#include "platform/runtime/nuv_tokenizer.h"

namespace {

constexpr std::string_view GROUP_PREFIX = "ioregdqs";
constexpr std::string_view DQS_OWNER = "dqs";
constexpr int NO_ID = -1;
constexpr bool OR_FF = true;

// Rows of one parent stand together. Twins are told apart by their order: low before high, gating before ungating.
struct SITE_ROW {
    // Unique within one layout, since the search stops at the first match; "config" can stand in
    // both because the owner before the dot picks the layout.
    std::string_view role;
    // A change of parent from one row to the next opens a new parent block, so splitting a run
    // would stamp that parent twice.
    DEV_ELEMENT_ENUM parent;
    DEV_ELEMENT_ENUM element;
    CDB_ATOM_BASIC_TYPE basic_type;
    int place_block_id = NO_ID;
    bool takes_ff = false;
};

// clang-format off
constexpr SITE_ROW IO_LAYOUT[] = {
    {"pad",        DEV_ELEMENT_IO,   DEV_ELEMENT_IO_PAD,            CDB_BASIC_IO_PAD},
    {"config",     DEV_ELEMENT_IO,   DEV_ELEMENT_IO_CONFIG,         CDB_BASIC_IO_CONFIG},
    {"ibuf",       DEV_ELEMENT_IO,   DEV_ELEMENT_IO_IBUF,           CDB_BASIC_IO_IBUF},
    {"oreg",       DEV_ELEMENT_OREG, DEV_ELEMENT_MP_DDIO_OUT,       CDB_BASIC_DDIO_OUT,    NO_ID, OR_FF},
    {"oreg_hr0",   DEV_ELEMENT_OREG, DEV_ELEMENT_HR_DDIO_OUT,       CDB_BASIC_DDIO_OUT,    DYGR_PLACE_BLOCK_OREG_HR_DDIO},
    {"oreg_hr1",   DEV_ELEMENT_OREG, DEV_ELEMENT_HR_DDIO_OUT,       CDB_BASIC_DDIO_OUT,    DYGR_PLACE_BLOCK_OREG_HR_DDIO},
    {"oreg_2x",    DEV_ELEMENT_OREG, DEV_ELEMENT_2X_FF,             CDB_BASIC_FF},
    {"oreg_delay", DEV_ELEMENT_OREG, DEV_ELEMENT_DELAY_CHAIN,       CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T9_DELAY},
    {"obuf",       DEV_ELEMENT_OREG, DEV_ELEMENT_IO_OBUF,           CDB_BASIC_IO_OBUF},
    {"ereg",       DEV_ELEMENT_EREG, DEV_ELEMENT_MP_DDIO_OE,        CDB_BASIC_DDIO_OE,     NO_ID, OR_FF},
    {"ereg_hr",    DEV_ELEMENT_EREG, DEV_ELEMENT_HR_DDIO_OUT,       CDB_BASIC_DDIO_OUT},
    {"ereg_2x",    DEV_ELEMENT_EREG, DEV_ELEMENT_2X_FF,             CDB_BASIC_FF},
    {"ereg_delay", DEV_ELEMENT_EREG, DEV_ELEMENT_DELAY_CHAIN,       CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T9_DELAY},
    {"ireg",       DEV_ELEMENT_IREG, DEV_ELEMENT_MP_DDIO_IN,        CDB_BASIC_DDIO_IN,     NO_ID, OR_FF},
    {"fifo",       DEV_ELEMENT_IREG, DEV_ELEMENT_READ_FIFO,         CDB_BASIC_IR_FIFO_USERDES},
    {"fifo_clock", DEV_ELEMENT_IREG, DEV_ELEMENT_READ_CLOCK_SELECT, CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT},
    {"ireg_delay", DEV_ELEMENT_IREG, DEV_ELEMENT_DELAY_CHAIN,       CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T1_DELAY},
};
// The constructor registers the site of this row as the IO's pad, so the number must follow the
// "pad" row if it moves.
constexpr size_t PAD_ROW = 0;

constexpr SITE_ROW DQS_LAYOUT[] = {
    {"oct",            DEV_ELEMENT_DYN_OCT_PATH,  DEV_ELEMENT_MP_DDIO_OE,       CDB_BASIC_DDIO_OE,     NO_ID, OR_FF},
    {"oct_hr",         DEV_ELEMENT_DYN_OCT_PATH,  DEV_ELEMENT_HR_DDIO_OUT,      CDB_BASIC_DDIO_OUT},
    {"oct_2x",         DEV_ELEMENT_DYN_OCT_PATH,  DEV_ELEMENT_2X_FF,            CDB_BASIC_FF},
    {"oct_delay",      DEV_ELEMENT_DYN_OCT_PATH,  DEV_ELEMENT_DELAY_CHAIN,      CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T9_DELAY},
    {"clock0",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock1",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock2",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock3",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock4",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock5",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"clock6",         DEV_ELEMENT_DQS_CLK_GEN,   DEV_ELEMENT_CLK_PHASE_SELECT, CDB_BASIC_CLK_PHASE_SELECT},
    {"vfifo",          DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_VFIFO,            CDB_BASIC_VFIFO},
    {"enable_ctrl",    DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_DQS_ENABLE_CTRL,  CDB_BASIC_DQS_ENABLE_CTRL},
    {"vfifo_hr0",      DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_HR_DDIO_OUT,      CDB_BASIC_DDIO_OUT},
    {"vfifo_hr1",      DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_HR_DDIO_OUT,      CDB_BASIC_DDIO_OUT},
    {"sample",         DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_2X_FF,            CDB_BASIC_FF},
    {"gating_delay",   DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_DELAY_CHAIN,      CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T11_DELAY},
    {"ungating_delay", DEV_ELEMENT_DQS_PATH,      DEV_ELEMENT_DELAY_CHAIN,      CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T11_DELAY},
    {"delay_chain",    DEV_ELEMENT_DQS_DELAY,     DEV_ELEMENT_DQS_DELAY_CHAIN,  CDB_BASIC_DQS_DELAY_CHAIN},
    {"bus_delay",      DEV_ELEMENT_DQS_DELAY,     DEV_ELEMENT_DELAY_CHAIN,      CDB_BASIC_DELAY_CHAIN, DYGR_PLACE_BLOCK_T7_DELAY},
    {"config",         DEV_ELEMENT_IP_SCAN_CHAIN, DEV_ELEMENT_DQS_CONFIG,       CDB_BASIC_DQS_CONFIG},
    {"lfifo",          DEV_ELEMENT_FIFO_CTRL,     DEV_ELEMENT_LFIFO,            CDB_BASIC_LFIFO},
    {"lfifo_hr0",      DEV_ELEMENT_FIFO_CTRL,     DEV_ELEMENT_HR_DDIO_OUT,      CDB_BASIC_DDIO_OUT},
    {"lfifo_hr1",      DEV_ELEMENT_FIFO_CTRL,     DEV_ELEMENT_HR_DDIO_OUT,      CDB_BASIC_DDIO_OUT},
};
// clang-format on

std::vector<int> stamp(DYGR_PLACE_INFO& place_info, DYGR_PLACE_BLOCK top, std::span<const SITE_ROW> layout) {
    // Read before top is moved from. Rows whose parent is the top's own element go straight under
    // it.
    DEV_ELEMENT_ENUM parent_element = top.element;
    const int top_gid = place_info.add_block(std::move(top));
    int parent_gid = top_gid;
    std::vector<int> sites;
    for (const SITE_ROW& row : layout) {
        if (row.parent != parent_element) {
            parent_element = row.parent;
            // Parents hang from the top block, and their ids are not returned. If an IO gets id
            // 100, its pad, config and ibuf get 101 to 103, the OREG parent 104 and oreg 105, yet
            // oreg is sites[3].
            parent_gid = place_info.add_block({.element = row.parent}, top_gid);
        }
        sites.push_back(
            place_info.add_block({.element = row.element, .place_block_id = row.place_block_id}, parent_gid));
    }
    return sites;
}

// The row's position in the layout is also its position in sites, so sites must come from stamping
// this same layout.
std::optional<DEV_DQS_SITE> find_role(std::span<const SITE_ROW> layout, const std::vector<int>& sites,
                                      std::string_view role) {
    const auto row = std::ranges::find(layout, role, &SITE_ROW::role);
    if (row == layout.end()) {
        return std::nullopt;
    }
    return DEV_DQS_SITE{sites[row - layout.begin()], row->basic_type, row->takes_ff};
}

// None unless the name is the prefix and four different names.
std::vector<std::string_view> get_io_group_names(std::string_view name) {
    const NUV_TOKENIZER tokenizer(name, '_');
    const std::vector<std::string_view> tokens(tokenizer.begin(), tokenizer.end());
    // The prefix takes part in the test for duplicates. "ioregdqs_g00_g00_g02_g03" has five tokens
    // but four distinct ones, so it is refused; a group itself called "ioregdqs" is refused the
    // same way.
    if (tokens.size() != 1 + DQS_X4_GROUP_COUNT || tokens.front() != GROUP_PREFIX ||
        std::set(tokens.begin(), tokens.end()).size() != tokens.size()) {
        return {};
    }
    // These views still point into the text of the name, which has to outlive them.
    return {tokens.begin() + 1, tokens.end()};
}

}  // namespace

// Gives an empty string for a usable name, else the reason against it. It goes through the DQS
// groups already on the die, so calling it once the group is stamped would report a clash with the
// group itself.
std::string DEV_DQS_GROUP::check_name(const DEV_DEVICE& device, std::string_view name) {
    const std::vector<std::string_view> io_groups = get_io_group_names(name);
    if (io_groups.empty()) {
        return "expected \"ioregdqs\" and four different names of IO groups, as in \"ioregdqs_g00_g01_g02_g03\"";
    }
    const DYGR_PLACE_INFO& place_info = *device.get_place_info();
    for (int index = 0; index < place_info.get_num_element(DEV_ELEMENT_DQS_GROUP); ++index) {
        const int gid = place_info.get_global_id(DEV_ELEMENT_DQS_GROUP, index);
        const std::string& other = place_info.get_place_block(gid)->icd_name;
        for (const std::string_view io_group : io_groups) {
            // The substring search is a quick filter, and the tokens decide: "g0" occurs inside
            // "ioregdqs_g00_g01_g02_g03" but is not one of its groups.
            if (other.find(io_group) != std::string::npos && NUV_TOKENIZER(other, '_').contains(io_group)) {
                return fmt::format("IO group {} belongs to {} already", io_group, other);
            }
        }
    }
    return {};
}

// Compares with the name of each IO rather than parsing, so get_io_name alone settles the spelling
// and malformed input finds nothing.
std::optional<int> DEV_DQS_GROUP::find_io(std::string_view io_name) {
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        if (io_name == get_io_name(io)) {
            return io;
        }
    }
    return std::nullopt;
}

// The letter is the x4 group and the digit the place within it, so IO 0 is "a0" and IO
// DQS_IOS_PER_X4_GROUP is "b0". One digit suffices for at most ten IOs in a group.
std::string DEV_DQS_GROUP::get_io_name(int io) {
    return {static_cast<char>('a' + io / DQS_IOS_PER_X4_GROUP), static_cast<char>('0' + io % DQS_IOS_PER_X4_GROUP)};
}

// IOs come first, each with its whole layout from "a0.pad" on, then the "dqs" sites; find_site
// accepts every name listed.
std::vector<std::string> DEV_DQS_GROUP::get_site_names() {
    std::vector<std::string> names;
    const auto add = [&](std::string_view owner, std::span<const SITE_ROW> layout) {
        for (const SITE_ROW& row : layout) {
            names.push_back(fmt::format("{}.{}", owner, row.role));
        }
    };
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        add(get_io_name(io), IO_LAYOUT);
    }
    add(DQS_OWNER, DQS_LAYOUT);
    return names;
}

DEV_DQS_GROUP::DEV_DQS_GROUP(DEV_DEVICE& device, const DEV_DQS_GROUP_PLAN& plan) {
    const std::vector<std::string_view> io_groups = get_io_group_names(plan.name);
    PLATFORM_ASSERT(!io_groups.empty());
    DYGR_PLACE_INFO& place_info = *device.get_place_info();
    // The top block carries the full name, which check_name reads back for later groups. Neither
    // it nor the IO blocks have coordinates, so none of them enters the die's map of sites.
    m_dqs_sites = stamp(place_info, {.element = DEV_ELEMENT_DQS_GROUP, .icd_name = plan.name}, DQS_LAYOUT);
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        // IOs of one x4 group share an icd_name: with "ioregdqs_g00_g01_g02_g03" those of the
        // first group are all "io_g00". Their io_sub_block_name tells them apart.
        m_io_sites[io] = stamp(place_info,
                               {.element = DEV_ELEMENT_IO,
                                .icd_name = fmt::format("io_{}", io_groups[io / DQS_IOS_PER_X4_GROUP]),
                                .io_sub_block_name = plan.io_name_prefix + get_io_name(io)},
                               IO_LAYOUT);
        device.get_pad_info()->add_pad(m_io_sites[io][PAD_ROW]).set_bool_data(DEV_PAD_BOOL_IS_DQS, io == plan.dqs_io);
    }
}

std::optional<DEV_DQS_SITE> DEV_DQS_GROUP::find_site(std::string_view name) const {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    // "a0.pad" gives the owner "a0" and the role "pad". IO names are two characters long, so none
    // can be mistaken for "dqs".
    const std::string_view owner = name.substr(0, dot);
    const std::string_view role = name.substr(dot + 1);
    if (owner == DQS_OWNER) {
        return find_role(DQS_LAYOUT, m_dqs_sites, role);
    }
    const std::optional<int> io = find_io(owner);
    return io ? find_role(IO_LAYOUT, m_io_sites[*io], role) : std::nullopt;
}
