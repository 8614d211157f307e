// A configuration that is a set of numbered items, each a short array of named values.
#pragma once

#include "platform/config/vrl_config.h"

class VRL_CONFIG_LABSTYLE : public VRL_CONFIG {
public:
    explicit VRL_CONFIG_LABSTYLE(VRL_BLOCK block = {}) : VRL_CONFIG(VRL_CONFIG_KIND_LABSTYLE, std::move(block)) {}

    VRL_CONFIG_LABSTYLE* as_labstyle_config() override { return this; }

    virtual int get_config_value(int item, int sub_index) const = 0;
    virtual const char* get_item_name(int item) const = 0;
    virtual const char* get_value_name(int value) const = 0;
    virtual int get_item_count() const = 0;
    virtual int get_item_size(int item) const = 0;
};
