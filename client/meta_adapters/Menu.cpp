/*
 * Keeps two notification flags across sessions by copying them between their holders and a plain
 * file record, and marks the state dirty when either holder reports a change. The two screen calls
 * go through one navigation object, looked up on first use, and hand this adapter over as the view
 * model.
 */
#include "meta_adapters/Menu.h"

#include "app/DependencyInjection.h"
#include "meta_files/AdapterFiles.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

void Menu::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::MenuFile file;
  file.IsCommunityNotificationShow = IsCommunityNotificationShow.Get();
  file.IsHallOfFameNotificationShow = IsHallOfFameNotificationShow.Get();
  serializer.WriteSelf(writer, file);
}

void Menu::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::MenuFile file;
  serializer.ReadSelf(reader, file);
  IsCommunityNotificationShow.Set(file.IsCommunityNotificationShow);
  IsHallOfFameNotificationShow.Set(file.IsHallOfFameNotificationShow);
}

void Menu::Start() {
  const auto mark = [this](auto&&...) { DirtySet(); };
  IsCommunityNotificationShow.AddListener(mark);
  IsHallOfFameNotificationShow.AddListener(mark);
}

View::IViews* Menu::Navigation() {
  // A facade assigned beforehand wins over the registry's, and a found one is kept for later
  // calls. Both callers test the result and show nothing when it is null.
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

void Menu::StartIntro() {
  if (auto* v = Navigation()) v->Show(View::ViewType::Menu_IntroScreen, View::ViewModel::Value(this), View::ViewLayer::Main, false);
}

void Menu::ShowStartView() {
  if (auto* v = Navigation()) v->Show(View::ViewType::Menu_MainMenuScreen, View::ViewModel::Value(this), View::ViewLayer::Main, true);
}

}  // namespace Torvane::Core::Adapters
