// Reads second-generation configurations from XML, as docs/exported-services.md describes them. The reader's targets
// and the stack of open configurations are process-wide, so one document is read at a time.
#pragma once

#include <string_view>

#include "db/vrl/xml/vrl_xml_content_handler.h"
#include "platform/config/vrl2_config.h"

class VRL_XML_CONFIG_HANDLER : public VRL_XML_CONTENT_HANDLER {
public:
    using VRL_XML_CONTENT_HANDLER::VRL_XML_CONTENT_HANDLER;

    void start_element(const XMLCh* name, const xercesc::Attributes& attributes) override;
    void end_element(const XMLCh* name) override;
    void character_data(const XMLCh* /*text*/, XMLSize_t /*length*/) override {}

private:
    void start_config(const xercesc::Attributes& attributes);
    void read_kvp(const xercesc::Attributes& attributes) const;
    void read_atom(const xercesc::Attributes& attributes) const;
    VRL2_CONFIG& get_current_config() const;

    // The last one that this handler started, whether or not its element has ended.
    VRL2_CONFIG* m_current_config = nullptr;
};

// A new handler, which the caller owns, with the parser of the parent. The parent may be null.
[[nodiscard]] XML_CONTENT_HANDLER* vrl_xml_config_handler_factory(XML_CONTENT_HANDLER* parent);
extern const XML_HANDLER_ENTRY VRL_XML_HANDLER_TABLE[];

// Where outermost configurations go, and what resolves their paths. Both stay the caller's.
void vrl_xml_set_targets(VRL2_CFG_DB* config_db, const DBCM_DEVICE* device);
// Forgets the targets, and the configurations that an interrupted document left open.
void vrl_xml_reset();

// Reads a whole document into the targets. Malformed XML is an MSG_USER_ERROR and adds nothing.
void vrl_xml_read_configs(std::string_view text);
