// The pads of a device, each known by the global id of its site.
#pragma once

#include <map>
#include <unordered_map>

enum DEV_PAD_BOOL_DATA_ENUM { DEV_PAD_BOOL_IS_DQS = 24 };  // the pad carries its group's strobe

class DEV_PAD {
public:
    void set_bool_data(DEV_PAD_BOOL_DATA_ENUM flag, bool value) { m_flags[flag] = value; }
    bool is_valid_bool_enum(DEV_PAD_BOOL_DATA_ENUM flag) const { return m_flags.contains(flag); }
    // False for a flag that the pad does not have.
    bool get_bool_data(DEV_PAD_BOOL_DATA_ENUM flag) const { return is_valid_bool_enum(flag) && m_flags.at(flag); }

private:
    std::map<DEV_PAD_BOOL_DATA_ENUM, bool> m_flags;
};

class DEV_PAD_INFO {
public:
    DEV_PAD& add_pad(int gid) { return m_pads[gid]; }

    // Null for a site that is no pad.
    const DEV_PAD* get_pad_by_global_id(int gid) const {
        const auto found = m_pads.find(gid);
        return found == m_pads.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<int, DEV_PAD> m_pads;
};
