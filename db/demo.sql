-- Demo data: enough to walk every built screen from a fresh start.
-- Demo sign-in: user TESTE / password 1234 (module granted), user SEMMODULO / 1234 (module refused).

-- @database VANTORIS

INSERT INTO VANTORIS_REGCLI (cRSS, CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) VALUES
 (1, 1, 'TESSIRONDO INDUSTRIA E COMERCIO LTDA', 'SUPERVISOR DO SISTEMA', 1, 1, 1, 'E');

INSERT INTO SIS_SRS_USUARIO (CUS, cRS, IDtRS, SPK, NOME, SIT_REG) VALUES
 (1, 1001, 3, 856, 'TESTE DA QUALIDADE', 'E'),
 (2, 1002, 3, 856, 'USUARIO SEM MODULO', 'E');

INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, NA_SHA, P_MORVAN, SIT_REG) VALUES
 (1, 'TESTE', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 5, 'S', 'E'),
 (2, 'SEMMODULO', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 1, 'N', 'E');

INSERT INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO) VALUES (10, 'QUALIDADE');
INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE) VALUES (100, 'CONTROLE DE QUALIDADE', 10);
INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR) VALUES (1001, 100), (1002, 100);

INSERT INTO vantoris_computador_idtipo (IDtCUVNT, TIPO_USO) VALUES
 (0, 'SEM RESTRICAO'), (1, 'USUARIO'), (2, 'DEPARTAMENTO'), (3, 'SETOR');
INSERT INTO VANTORIS_COMPUTADOR (cCUVNT, COMPUTADOR, DESCRICAO_LOCAL, IDtCUVNT, SPK, SIT_REG) VALUES
 (1, 'ESTACAO01', 'BANCADA DA QUALIDADE', 0, 1, 'E');

-- @database PELUMA

INSERT INTO PELUMA_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'N', 'S', 90, 'E');

-- Start-up: the company's system information (with its message banner), reference
-- tables, and the registered version of this module (keep it equal to the project
-- VERSION in CMakeLists.txt, so a fresh start does not send the user to the updater).
-- @database VANTORIS

INSERT INTO ZTR_PAIS (cPAIS, PAIS) VALUES (1, 'BRASIL');
INSERT INTO ZTR_MOEDA (cMOEDA, MOEDA) VALUES (1, 'REAL');
INSERT INTO ZTR_IDIOMA (cIDIOMA, IDIOMA) VALUES (1, 'PORTUGUES');
INSERT INTO VANTORIS_INFOSISTEMA (cRSS, MS, REDE, SIT_MESGER, MENSAGER, SIT_REG) VALUES
 (1, 'S', 'S', 'S', 'BEM-VINDO AO CONTROLE DE QUALIDADE TESSIRONDO - BOM TRABALHO! ', 'E');

-- @database VANTORIS_DOC

INSERT INTO vantoris18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, SIT_REG) VALUES
 (15, 18, 0, 1, 1, CURDATE(), '08:00:00', 'E');
