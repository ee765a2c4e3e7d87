# Google Benchmark figures; ctest runs each briefly as a smoke test.
#   board_bench   one validation with the stop-end and allowed-square recomputation
#   search_bench  the move search on seeded positions, and self-played games
#   paint_bench   one full board paint into an image
#   review_bench  the review of a whole 70-turn game, in both scoring kinds, and its replay alone
#   engine_bench  a fresh engine's first `new` (the process's first printed on its own)

if(TARNWICK_BENCH)
  find_package(benchmark REQUIRED)

  add_executable(board_bench bench/BoardBench.cpp)
  target_link_libraries(board_bench PRIVATE tarnwick_test_support benchmark::benchmark)
  add_test(NAME board_bench COMMAND board_bench --benchmark_min_time=0.05)

  add_executable(search_bench bench/SearchBench.cpp)
  target_link_libraries(search_bench PRIVATE tarnwick_core benchmark::benchmark)
  add_test(NAME search_bench COMMAND search_bench --games 2 --runs 1 --benchmark_min_time=0.05)

  add_executable(review_bench bench/ReviewBench.cpp)
  target_link_libraries(review_bench PRIVATE tarnwick_test_support benchmark::benchmark)
  add_test(NAME review_bench COMMAND review_bench --benchmark_min_time=0.05)

  add_executable(engine_bench bench/EngineBench.cpp)
  target_link_libraries(engine_bench PRIVATE tarnwick_engine benchmark::benchmark)
  add_test(NAME engine_bench COMMAND engine_bench --benchmark_min_time=0.05)

  add_executable(paint_bench bench/PaintBench.cpp)
  target_link_libraries(paint_bench PRIVATE tarnwick_ui tarnwick_test_support benchmark::benchmark)
  add_test(NAME paint_bench COMMAND paint_bench --benchmark_min_time=0.05)
  set_tests_properties(paint_bench PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
