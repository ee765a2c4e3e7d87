# tarnwick_ui: the Qt widgets: the main window and its controls, card art and
# board painting, drag and drop, the move hint, and every dialog (src/ui/dialogs).
# No rules here: the window asks the core. Its folders are rooms that include
# each other one way (README, "Layout"; the ui_rooms_one_way test).

add_library(tarnwick_ui STATIC
  src/ui/accessibility/Accessibility.cpp
  src/ui/accessibility/AccessibleNames.cpp
  src/ui/accessibility/Announcer.cpp
  src/ui/app/CommandLine.cpp
  src/ui/app/ScreenCheck.cpp
  src/ui/art/CardArt.cpp
  src/ui/art/CardLabels.cpp
  src/ui/art/CardTextures.cpp
  src/ui/art/DeckArt.cpp
  src/ui/art/DeckPatterns.cpp
  src/ui/art/FacePictures.cpp
  src/ui/art/ImageList.cpp
  src/ui/art/LogoArt.cpp
  src/ui/art/PremiumPalette.cpp
  src/ui/controls/HintRouter.cpp
  src/ui/dialogs/ChangePatternForm.cpp
  src/ui/dialogs/ClockHoldDialogs.cpp
  src/ui/dialogs/DealNumberForm.cpp
  src/ui/dialogs/DialogBoxes.cpp
  src/ui/dialogs/DirectPlayForm.cpp
  src/ui/dialogs/EndOfGameForm.cpp
  src/ui/dialogs/HowToPlayForm.cpp
  src/ui/dialogs/PickCardForm.cpp
  src/ui/dialogs/QtWindowDialogs.cpp
  src/ui/dialogs/ReviewForm.cpp
  src/ui/dialogs/RuleForms.cpp
  src/ui/dialogs/ScoreGraph.cpp
  src/ui/dialogs/StatisticsForm.cpp
  src/ui/flow/GameResults.cpp
  src/ui/flow/GameStatistics.cpp
  src/ui/flow/ResumeFlow.cpp
  src/ui/flow/StartFlow.cpp
  src/ui/hint/MoveHint.cpp
  src/ui/hint/SearchWorker.cpp
  src/ui/input/DragController.cpp
  src/ui/input/DragOverlay.cpp
  src/ui/input/KeyboardPlay.cpp
  src/ui/input/PlayerInput.cpp
  src/ui/status/MessageBox.cpp
  src/ui/status/StatusBarPanels.cpp
  src/ui/status/StatusFeed.cpp
  src/ui/status/StatusLine.cpp
  src/ui/tabletop/BoardPainter.cpp
  src/ui/tabletop/BoardWidget.cpp
  src/ui/tabletop/OkAnimation.cpp
  src/ui/tabletop/RackSlot.cpp
  src/ui/tabletop/SortBar.cpp
  src/ui/window/FocusReturn.cpp
  src/ui/window/GameTimers.cpp
  src/ui/window/HighContrastSwitch.cpp
  src/ui/window/MainWindow.cpp
  src/ui/window/MainWindowLayout.cpp
  src/ui/window/MenuActions.cpp
  src/ui/window/SoundSwitch.cpp
  src/ui/window/WindowAccessibility.cpp
  src/ui/window/WindowLabels.cpp
)
set_target_properties(tarnwick_ui PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_ui PUBLIC src/ui)
target_link_libraries(tarnwick_ui PUBLIC tarnwick_core tarnwick_platform Qt6::Widgets PRIVATE Threads::Threads)

# The application icon, drawn once by tarnwick_icons (scripts/make-icons.sh)
# and built in, so that no start paints it.
set(TARNWICK_ICON_SIZES 16 24 32 48 64 128 256)
set(tarnwick_icon_files)
foreach(size IN LISTS TARNWICK_ICON_SIZES)
  list(APPEND tarnwick_icon_files "resources/icons/hicolor/${size}x${size}/apps/tarnwick.png")
endforeach()
qt_add_resources(tarnwick_ui "tarnwick_icons"
  PREFIX "/icons"
  BASE resources/icons/hicolor
  FILES ${tarnwick_icon_files})
