# tarnwick_ui: the Qt widgets: the main window and its controls, card art and
# board painting, drag and drop, the move hint, and every dialog (src/ui/dialogs).
# No rules here: the window asks the core.

add_library(tarnwick_ui STATIC
  src/ui/Accessibility.cpp
  src/ui/AccessibleNames.cpp
  src/ui/Announcer.cpp
  src/ui/BoardPainter.cpp
  src/ui/BoardWidget.cpp
  src/ui/CardArt.cpp
  src/ui/ClockHoldDialogs.cpp
  src/ui/CommandLine.cpp
  src/ui/DeckArt.cpp
  src/ui/DeckPatterns.cpp
  src/ui/DragController.cpp
  src/ui/DragOverlay.cpp
  src/ui/FocusReturn.cpp
  src/ui/GameResults.cpp
  src/ui/GameStatistics.cpp
  src/ui/GameTimers.cpp
  src/ui/HighContrastSwitch.cpp
  src/ui/HintRouter.cpp
  src/ui/ImageList.cpp
  src/ui/KeyboardPlay.cpp
  src/ui/LogoArt.cpp
  src/ui/MainWindow.cpp
  src/ui/MainWindowLayout.cpp
  src/ui/PlayerInput.cpp
  src/ui/MenuActions.cpp
  src/ui/MessageBox.cpp
  src/ui/MoveHint.cpp
  src/ui/OkAnimation.cpp
  src/ui/QtWindowDialogs.cpp
  src/ui/RackSlot.cpp
  src/ui/ResumeFlow.cpp
  src/ui/ScreenCheck.cpp
  src/ui/SearchWorker.cpp
  src/ui/SortBar.cpp
  src/ui/SoundSwitch.cpp
  src/ui/StartFlow.cpp
  src/ui/StatusBarPanels.cpp
  src/ui/StatusFeed.cpp
  src/ui/StatusLine.cpp
  src/ui/WindowLabels.cpp
  src/ui/dialogs/ChangePatternForm.cpp
  src/ui/dialogs/DealNumberForm.cpp
  src/ui/dialogs/DialogBoxes.cpp
  src/ui/dialogs/DirectPlayForm.cpp
  src/ui/dialogs/EndOfGameForm.cpp
  src/ui/dialogs/HowToPlayForm.cpp
  src/ui/dialogs/PickCardForm.cpp
  src/ui/dialogs/ReviewForm.cpp
  src/ui/dialogs/RuleForms.cpp
  src/ui/dialogs/ScoreGraph.cpp
  src/ui/dialogs/StatisticsForm.cpp
)
set_target_properties(tarnwick_ui PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_ui PUBLIC src/ui src/ui/dialogs)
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
