/*
 * Gives dialog code a closed list of messages to name, and two functions that turn such a name
 * into text: one yields a key as a C string, the other a finished string.
 */
#pragma once

#include <string>

/// The standard messages of dialogs.
enum class DialogString {
    InfoProcessing,
    ErrorDownloading,
    ErrorUnspecified,
    ErrorNoInternetConnection,
    ErrorNoWifi,
    ErrorInsufficientDiskSpace_Download,
    ErrorInsufficientDiskSpace_Save,
    ErrorConnectionTimeout,
    ErrorGenericDownload,
    ErrorParentsOnly,
    WifiWarning,
    AreYouEnjoyingThisApp,
    WarningAppOutOfDate,
    Yes,
    No,
    WritePermissionRequired,
    PleaseEmailSupport,
    SupportEmailAddress,
};

namespace DialogStringExtensions {

const char* GetLocalisedKey(DialogString message);
std::string GetLocalisedString(DialogString message);

}  // namespace DialogStringExtensions
