#pragma once

#include "core/Singleton.h"
#include "engine/content/ContentReference.h"
#include "engine/math/Color.h"

namespace Pellimore::AgeGate {

/// How a gate drawn by the system should look. The PIN gate keeps it, and shows nothing of it.
struct GateProperties {
    std::string TitleText;
    std::string InstructionText;
    std::string FinePrintText;
    std::string SupportedFontMedium;  ///< By name.
    std::string SupportedFontBold;
    Color TextColor;
    Color FinePrintColor;
    Color DashColor;
    Color GradientTopColor;
    Color GradientBottomColor;
    Color BorderColor;
    bool RemoveInnerBorder = false;
};

/// Given the gate's result: "success" in any case when it was passed.
using OnAgeGateClosed = Action<std::string>;

/// The gate that app links ask for.
class IAgeGateService {
public:
    virtual ~IAgeGateService() = default;
    virtual GateProperties Properties() const = 0;
    virtual void Properties(const GateProperties& properties) = 0;
    /// False when no gate could be shown; then `closeDelegate` is never called.
    virtual bool ShowAgeGate(OnAgeGateClosed closeDelegate) = 0;
    virtual void BackButton() = 0;
};

}  // namespace Pellimore::AgeGate

using Pellimore::AgeGate::GateProperties;
using Pellimore::AgeGate::IAgeGateService;
using Pellimore::AgeGate::OnAgeGateClosed;

namespace Samsung {

/// The launcher for children, whose parent PIN is the device's own: the game only hears the verdict.
namespace SamsungUtils {

inline constexpr auto SamsungUtilsPlugin = "com.pellimore.samsung.SamsungUtils";

/// False also when the launcher cannot be asked.
bool IsUsingKidsHome();
/// The verdict goes to the object "SamsungPinAgegate". False when the PIN screen cannot be asked for.
bool ShowKidsHomePin();

}  // namespace SamsungUtils

/// The kids launcher's PIN as a gate. One request at a time.
class SamsungAgeGateHandler : public Singleton<SamsungAgeGateHandler>, public IAgeGateService {
public:
    static constexpr auto ObjectName = "SamsungPinAgegate";

    static void Describe(TypeBuilder<SamsungAgeGateHandler>& type);

    GateProperties Properties() const override { return _properties; }
    void Properties(const GateProperties& properties) override { _properties = properties; }
    bool ShowAgeGate(OnAgeGateClosed closeDelegate) override;
    void BackButton() override {}
    /// The launcher's reply.
    void HandleData(const std::string& data);

private:
    void OnInitialize() override;
    void OnGateClosed(const std::string& msg);

    bool _operationInProgress = false;
    OnAgeGateClosed _closeDelegate;
    GateProperties _properties;
};

namespace SamsungAgeGateHandlerFactory {

/// Makes the PIN gate the one that app links use. `objectName` is not used.
void ConstructService(const std::string& objectName);

}  // namespace SamsungAgeGateHandlerFactory

/// Reloads a scene when the game comes back into the kids launcher after having been started outside it.
class SamsungKidsReload : public SceneComponent {
public:
    static void Describe(TypeBuilder<SamsungKidsReload>& type);

private:
    void OnStarted() override;
    void OnAppFocus(bool hasFocus) override;

    SceneReference reloadScene;
    bool launchedFromKids = false;
};

}  // namespace Samsung

using Samsung::SamsungAgeGateHandler;
using Samsung::SamsungKidsReload;
