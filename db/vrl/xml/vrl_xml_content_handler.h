// The base of this library's SAX handlers.
#pragma once

#include <xercesc/util/XMLString.hpp>

#include "platform/xml/xml_content_handler.h"

class VRL_XML_CONTENT_HANDLER : public XML_CONTENT_HANDLER {
public:
    using XML_CONTENT_HANDLER::XML_CONTENT_HANDLER;

protected:
    // Letter case does not count in the name of an element, though it does in that of an attribute.
    static bool is_element(const XMLCh* name, const XMLCh* element) {
        return xercesc::XMLString::compareIString(name, element) == 0;
    }
};
