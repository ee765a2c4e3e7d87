# Benchmarks of the move search and of whole games played by the hint.
# `search_bench` alone measures 20 seeded games' positions; the ctest entry is a short smoke run.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_search_bench_root)
if(TARNWICK_BENCH)
  add_executable(search_bench ${tarnwick_search_bench_root}/bench/SearchBench.cpp)
  target_link_libraries(search_bench PRIVATE tarnwick_game benchmark::benchmark)
  add_test(NAME search_bench COMMAND search_bench --games 2 --runs 1)
endif()
