# Benchmarks of the move search, of whole games played by the hint and of one
# board paint. `search_bench` alone measures 20 seeded games' positions; the
# ctest entries are short smoke runs.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_search_bench_root)
if(TARNWICK_BENCH)
  add_executable(search_bench ${tarnwick_search_bench_root}/bench/SearchBench.cpp)
  target_link_libraries(search_bench PRIVATE tarnwick_game benchmark::benchmark)
  add_test(NAME search_bench COMMAND search_bench --games 2 --runs 1 --benchmark_min_time=0.05)

  if(TARGET tarnwick_ui)
    add_executable(paint_bench ${tarnwick_search_bench_root}/bench/PaintBench.cpp)
    target_link_libraries(paint_bench PRIVATE tarnwick_ui benchmark::benchmark)
    add_test(NAME paint_bench COMMAND paint_bench --benchmark_min_time=0.05)
    set_tests_properties(paint_bench PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endif()
