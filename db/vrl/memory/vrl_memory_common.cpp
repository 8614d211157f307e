#include "db/vrl/memory/vrl_memory_common.h"

#include <fmt/format.h>

#include "platform/catalog/astr.h"
#include "platform/runtime/fio.h"

namespace {

using INDEX_TABLE = VRL_MEMORY_NAME_MAP<int>;

std::string get_type_name(DB_INPUT_PORT_TYPE port) {
    return port < DB_MAX_INPUT_PORT_TYPE ? DB_INPUT_PORT_TYPE_STRING(port) : "DB_MAX_INPUT_PORT_TYPE";
}

std::string get_type_name(DB_OUTPUT_PORT_TYPE port) {
    return port < DB_MAX_OUTPUT_PORT_TYPE ? DB_OUTPUT_PORT_TYPE_STRING(port) : "DB_MAX_OUTPUT_PORT_TYPE";
}

void write_names(FIO_DUMP_FILE& file, const char* label, const std::string& name) {
    file.write(fmt::format("{}: {}\n", label, name));
}

void write_names(FIO_DUMP_FILE& file, const char* label, const INDEX_TABLE& names) {
    for (const auto& [index, name] : names) {
        write_names(file, label, name);
    }
}

}  // namespace

std::unique_ptr<VRL_BCM_CONTENT> vrl_make_memory_content(std::string_view bcm_type) {
    std::unique_ptr<CDB_ATOM_GENERIC> physical_atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(bcm_type));
    VRL_ASSERT(physical_atom);
    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    bcm_content->add_bcm_atom(std::move(physical_atom));
    bcm_content->set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
    return bcm_content;
}

int get_input_port_size(const CDB_ATOM_TYPE_INFO& primitive, DB_INPUT_PORT_TYPE port) {
    const int width = primitive.get_width(port);
    VRL_CHECK(width > 0,
              fmt::format("Illegal input to get_input_port_size() -> WYSIWYG does not have DB_INPUT_PORT_TYPE=\"{}\"",
                          get_type_name(port)));
    return width;
}

int get_output_port_size(const CDB_ATOM_TYPE_INFO& primitive, DB_OUTPUT_PORT_TYPE port) {
    const int width = primitive.get_width(port);
    VRL_CHECK(width > 0,
              fmt::format("Illegal input to get_output_port_size() -> WYSIWYG does not have DB_OUTPUT_PORT_TYPE=\"{}\"",
                          get_type_name(port)));
    return width;
}

template <typename NAMES>
void vrl_dump_port_names(const std::string& file_name, const NUV_HASH<DB_INPUT_PORT_TYPE, NAMES>& inputs,
                         const NUV_HASH<DB_OUTPUT_PORT_TYPE, NAMES>& outputs) {
    FIO_DUMP_FILE file(file_name, "w");
    VRL_CHECK(file, file.describe_open_failure());
    file.write("------------------ INPUT PORT MAPPING ------------------\n");
    for (const auto& [port, names] : inputs) {
        write_names(file, "LOGICAL INPUT PORT", get_type_name(port));
        write_names(file, "\tGENERIC PHYSICAL IPORT", names);
    }
    file.write("\n\n------------------ OUTPUT PORT MAPPING ------------------\n");
    for (const auto& [port, names] : outputs) {
        write_names(file, "LOGICAL OUTPUT PORT", get_type_name(port));
        write_names(file, "\tGENERIC PHYSICAL OPORTS", names);
    }
}

// The controller has one physical port for each logical one, the PHY a table of them.
template void vrl_dump_port_names(const std::string&, const NUV_HASH<DB_INPUT_PORT_TYPE, std::string>&,
                                  const NUV_HASH<DB_OUTPUT_PORT_TYPE, std::string>&);
template void vrl_dump_port_names(const std::string&, const NUV_HASH<DB_INPUT_PORT_TYPE, INDEX_TABLE>&,
                                  const NUV_HASH<DB_OUTPUT_PORT_TYPE, INDEX_TABLE>&);
