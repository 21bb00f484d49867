/*
 * Finds a dialog message's key by using the enumerator's number as an index into a fixed table,
 * then has TermTable translate that key.
 */
#include "services/localization/DialogString.h"

#include "engine/content/TermTable.h"

// A new or moved enumerator needs the same change in the table, or the messages after it get their
// neighbours' keys.
const char* DialogStringExtensions::GetLocalisedKey(DialogString message) {
    // In the order of the enumeration.
    static constexpr const char* Keys[] = {
        "Messages/ms_info_processing",
        "Messages/ms_error_downloading",
        "Messages/ms_error_unspecified",
        "Messages/ms_error_no_internet_connection",
        "Messages/ms_error_no_wifi",
        "Messages/ms_error_insufficient_disk_space_download",
        "Messages/ms_error_insufficient_disk_space_save",
        "Messages/ms_error_connection_timeout",
        "Messages/ms_error_generic_download",
        "Messages/ms_error_parents_only",
        "Messages/ms_error_wifi_warning",
        "Messages/ms_are_you_enjoying_this_app",
        "Messages/ms_warning_app_out_of_date",
        "Messages/ms_yes",
        "Messages/ms_no",
        "Messages/ms_write_permission_required",
        "Messages/ms_please_email_support",
        "Messages/ms_support_email_address",
    };
    // A negative value turns into a huge index, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t>(message);
    // ErrorUnspecified must itself lie inside the table, or this call would repeat without end.
    return index < std::size(Keys) ? Keys[index] : GetLocalisedKey(DialogString::ErrorUnspecified);
}

std::string DialogStringExtensions::GetLocalisedString(DialogString message) {
    return TermTable::Translate(GetLocalisedKey(message));
}
