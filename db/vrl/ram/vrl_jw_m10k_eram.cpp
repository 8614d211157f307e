// The content of the M10K. From its top, an address of the block holds the row of the ERAM, one "dir" bit, and the
// column. A row is twenty entries of two bits; the dir bit picks one of the two, and a wide word takes both.
#include <algorithm>
#include <bit>

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/ram/vrl_jw_m10k_param.h"

namespace {

constexpr int ENTRY_COUNT = 20;
constexpr int EMPTY = -1;
constexpr unsigned WIDEST_ADDRESS = 13;
// The address bits that a RAM of half a row leaves unused: all of the row's, and the dir bit.
constexpr int UNUSED_BITS_OF_HALF_ROW = 9;

// What each entry holds, counted through the bits of the words of all columns. The widths 5, 10, 20 and 40 fill a row.
constexpr int FULL_ROW_WIDTH_FACTOR = 5;
// clang-format off
constexpr int FULL_ROW[ENTRY_COUNT] = {
    0, 10, 1, 11, 2, 12, 3, 13, 4,     14,
    5, 15, 6, 16, 7, 17, 8, 18, 9,     19,
};
constexpr int SPARSE_ROW[ENTRY_COUNT] = {
    0, 8,  1, 9,  2, 10, 3, 11, EMPTY, EMPTY,
    4, 12, 5, 13, 6, 14, 7, 15, EMPTY, EMPTY,
};
// clang-format on

int floor_log2(unsigned number) {
    return static_cast<int>(std::bit_width(number)) - 1;
}

unsigned checked_width(unsigned width) {
    VRL_CHECK(vrl_get_ram_width_code(width), "Unknown RAM Content Width");
    return width;
}

}  // namespace

// Where the content of one RAM lies in the block.
struct VRL_JW_M10K_PARAM_TRANSLATOR::ERAM_LAYOUT {
    ERAM_LAYOUT(const VRL_RAM& ram, bool are_unused_bits_high);

    int ram_mode_width;
    int plane_size;
    int dir_addr_width;
    int col_addr_width;
    int row_start;  // the attribute ids of the rows that the RAM may use
    int row_end;
    int padding_shift;  // the rows before its first
    int num_eram_row;
    bool is_in_upper_bits;
};

// One bit of every row, and the content bit that it holds in the RAM's first row.
struct VRL_JW_M10K_PARAM_TRANSLATOR::ERAM_TAP {
    unsigned row_bit;
    unsigned content_index;
};

VRL_JW_M10K_PARAM_TRANSLATOR::ERAM_LAYOUT::ERAM_LAYOUT(const VRL_RAM& ram, bool are_unused_bits_high) {
    const unsigned content_size = CUT_RAM_UTIL::get_content(ram.atom).size();
    const CDB_RAM_PORT_ENUM view = CUT_RAM_UTIL::get_content_view(ram.atom);
    const unsigned addr_width = CUT_RAM_UTIL::get_address_width(ram.atom, view);
    unsigned width = checked_width(CUT_RAM_UTIL::get_data_width_mode(ram.atom, view));
    VRL_CHECK(addr_width <= WIDEST_ADDRESS, "RAM address is too wide for M10K");

    // A packed RAM's content may have only the planes that it uses. It still takes the room of its mode's width.
    const bool is_packed = ram.has(CDB_RAM_PACKED);
    const unsigned depth_bits = width << addr_width;
    if (depth_bits > content_size) {
        VRL_ASSERT(is_packed);
        width = checked_width(CUT_RAM_UTIL::get_data_width(ram.atom, CDB_RAM_PORT_A));
    }
    const int rows = is_packed ? M10K_ERAM_ROWS / 2 : M10K_ERAM_ROWS;
    const unsigned capacity = rows * M10K_ERAM_ROW_WIDTH;
    VRL_CHECK(width << addr_width <= capacity, "RAM is too large for M10K");
    ram_mode_width = static_cast<int>(width);
    plane_size = static_cast<int>(content_size / width);

    const int unused_addr_width = depth_bits < capacity ? floor_log2(capacity / depth_bits) : 0;
    const int total_addr_width = static_cast<int>(addr_width) + unused_addr_width;
    const int row_addr_width = std::min(total_addr_width, floor_log2(rows));
    dir_addr_width = std::min(total_addr_width - row_addr_width, 1);
    col_addr_width = total_addr_width - row_addr_width - dir_addr_width;
    VRL_ASSERT(col_addr_width >= 0);

    // Port A of a packed block owns the upper half of the rows.
    row_start = CGA_M10K_FIRST_ERAM_ROW;
    if (is_packed) {
        const CDB_RAM_PORT_ENUM phys_port = CUT_RAM_UTIL::get_physical_port(ram.atom);
        VRL_CHECK(phys_port == CDB_RAM_PORT_A || phys_port == CDB_RAM_PORT_B, "phys_port == CDB_RAM_PORT_B");
        row_start += phys_port == CDB_RAM_PORT_A ? rows : 0;
    }
    row_end = row_start + rows - 1;

    // With its unused address bits tied high, a RAM sits at the top of the rows.
    num_eram_row = 1 << std::max(row_addr_width - unused_addr_width, 0);
    padding_shift = are_unused_bits_high ? (1 << row_addr_width) - num_eram_row : 0;
    is_in_upper_bits = are_unused_bits_high && unused_addr_width == UNUSED_BITS_OF_HALF_ROW;
}

void VRL_JW_M10K_PARAM_TRANSLATOR::initialize_eram_bitvec(CDB_ATOM_NODE* physical) {
    const NUV_BOOL_VECTOR fill = make_eram_row(0);
    for (int row = 0; row < M10K_ERAM_ROWS; ++row) {
        write_eram_row(physical, CGA_M10K_FIRST_ERAM_ROW + row, fill);
    }
}

void VRL_JW_M10K_PARAM_TRANSLATOR::translate_eram_bitvec(const VRL_RAM& ram, CDB_ATOM_NODE* physical) const {
    if (!ram.is_rom() && !ram.has(CDB_RAM_HAS_CONTENT)) {
        return;
    }
    const NUV_BOOL_VECTOR& ram_content = CUT_RAM_UTIL::get_content(ram.atom);
    const ERAM_LAYOUT layout(ram, m_m10k_config->get_unused_addr_polarity(ram.atom) == 1);
    const std::vector<ERAM_TAP> taps = list_eram_taps(layout);

    const int first_row = layout.row_start + layout.padding_shift;
    VRL_CHECK(first_row <= layout.row_end, "m10k_eram_row_start + padding_shift <= m10k_eram_row_end");
    VRL_CHECK(first_row + layout.num_eram_row - 1 <= layout.row_end,
              "m10k_eram_row_start + num_eram_row - 1 <= m10k_eram_row_end");

    for (int n = 0; n < layout.num_eram_row; ++n) {
        const unsigned first_word = n << (layout.col_addr_width + layout.dir_addr_width);
        uint64_t bits = 0;
        for (const ERAM_TAP& tap : taps) {
            const unsigned ram_content_index = tap.content_index + first_word;
            VRL_ASSERT(ram_content_index < ram_content.size());
            bits |= uint64_t{ram_content[ram_content_index]} << tap.row_bit;
        }
        NUV_BOOL_VECTOR row = make_eram_row(bits);
        if (vrl_is_debug_on()) {
            vrl_debug_message("Row %d:  %s", first_row + n, row.to_string().c_str());
        }
        write_eram_row(physical, first_row + n, std::move(row));
    }
}

auto VRL_JW_M10K_PARAM_TRANSLATOR::list_eram_taps(const ERAM_LAYOUT& layout) -> std::vector<ERAM_TAP> {
    const int ram_mode_width = layout.ram_mode_width;
    const int col_addr_width = layout.col_addr_width;
    const int col_addr_size = 1 << col_addr_width;
    std::vector<int> eram_row_dir_to_col_addr_map(ENTRY_COUNT);
    std::vector<int> eram_row_dir_to_data_bit_map(ENTRY_COUNT);
    setup_eram_row_dir_mapping_arrays(ram_mode_width, &eram_row_dir_to_col_addr_map, &eram_row_dir_to_data_bit_map);
    for (int index = 0; index < ENTRY_COUNT; ++index) {
        VRL_ASSERT(eram_row_dir_to_col_addr_map[index] < col_addr_size);
        VRL_ASSERT(eram_row_dir_to_data_bit_map[index] < ram_mode_width);
    }

    // How far the second bit of an entry lies from its first in the content, if it holds anything.
    std::optional<int> pair_offset;
    if (layout.dir_addr_width == 1) {
        pair_offset = layout.is_in_upper_bits ? 0 : col_addr_size;
    } else {
        VRL_ASSERT(col_addr_width == 0);
        if (is_wide_width(ram_mode_width)) {
            pair_offset = ram_mode_width / 2 * layout.plane_size;
        }
    }

    std::vector<ERAM_TAP> taps;
    taps.reserve(M10K_ERAM_ROW_WIDTH);
    for (unsigned entry = 0; entry < ENTRY_COUNT; ++entry) {
        const int column = eram_row_dir_to_col_addr_map[entry];
        if (column == EMPTY) {
            continue;
        }
        const unsigned content_index = eram_row_dir_to_data_bit_map[entry] * layout.plane_size + column;
        if (!layout.is_in_upper_bits) {
            taps.push_back({2 * entry, content_index});
        }
        if (pair_offset) {
            taps.push_back({2 * entry + 1, content_index + *pair_offset});
        }
    }
    return taps;
}

void VRL_JW_M10K_PARAM_TRANSLATOR::setup_eram_row_dir_mapping_arrays(int width,
                                                                     std::vector<int>* eram_row_dir_to_col_addr_map,
                                                                     std::vector<int>* eram_row_dir_to_data_bit_map) {
    VRL_CHECK(eram_row_dir_to_col_addr_map->size() == ENTRY_COUNT, "eram_row_dir_to_col_addr_map->size() == 20");
    VRL_CHECK(eram_row_dir_to_data_bit_map->size() == ENTRY_COUNT, "eram_row_dir_to_data_bit_map->size() == 20");
    const int* positions = width % FULL_ROW_WIDTH_FACTOR == 0 ? FULL_ROW : SPARSE_ROW;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        const int position = positions[entry];
        (*eram_row_dir_to_col_addr_map)[entry] = position == EMPTY ? EMPTY : position / width;
        (*eram_row_dir_to_data_bit_map)[entry] = position == EMPTY ? EMPTY : position % width;
    }
}

// The fill of unused bits is what a 0 is stored as.
NUV_BOOL_VECTOR VRL_JW_M10K_PARAM_TRANSLATOR::make_eram_row(uint64_t bits) {
    return NUV_BOOL_VECTOR::from_number(M10K_ERAM_ROW_WIDTH, m_invert_eram ? ~bits : bits);
}

void VRL_JW_M10K_PARAM_TRANSLATOR::write_eram_row(CDB_ATOM_NODE* physical, int row_id, NUV_BOOL_VECTOR row) {
    VRL_CHECK(get_cga_interface().set_bitvec_data(physical, CGA_BITVEC_DATA_ENUM{row_id}, std::move(row)), "success");
}
